/*
 * Builds one set of document repositories that all save through a single DocumentWriter, plus the
 * key store the museum repository uses. Members are made in declaration order, so the writer and
 * key store exist before any repository receives a reference to them.
 */
#include "projectstores.h"

namespace velko {

ProjectStores::ProjectStores()
    : ProjectStores(MuseumKeyStore::defaultService())
{ }

ProjectStores::ProjectStores(const QString &keyringService)
    : m_keys(keyringService, nullptr)
    , m_museum(m_writer, m_keys)
    , m_exhibits(m_writer)
    , m_routes(m_writer)
    , m_excursions(m_writer)
{ }

ProjectStores::~ProjectStores() = default;

QStringList ProjectStores::documentPaths(const QString &folder) const
{
    return {m_museum.filePath(folder), m_exhibits.filePath(folder), m_routes.filePath(folder),
        m_excursions.filePath(folder)};
}

void ProjectStores::waitForPendingWrites()
{
    m_writer.waitForPendingWrites();
    m_keys.waitForPendingWrites();
}

} // namespace velko
