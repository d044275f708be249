/*
 * Owns a temporary directory and one ProjectStores for a single test. setUp must succeed before
 * stores(), writer(), keys() or readError() are used, since they dereference the stores pointer.
 * tearDown drops the stores before the directory so their writes finish while the folder still
 * exists.
 */
#include "storefixture.h"

#include "testkeyring.h"

#include <QDir>

namespace velko::test {

bool StoreFixture::setUp(const QString &subfolder)
{
    m_dir = std::make_unique<QTemporaryDir>();
    if (!m_dir->isValid())
        return false;
    m_folder = subfolder.isEmpty() ? m_dir->path() : m_dir->filePath(subfolder);
    if (!QDir().mkpath(m_folder))
        return false;
    m_stores = std::make_unique<ProjectStores>(kTestKeyringService);
    return true;
}

void StoreFixture::tearDown()
{
    m_stores.reset(); // finishes their writes
    m_dir.reset();
}

std::optional<DocumentReadError> StoreFixture::readError(const QString &fileName)
{
    try {
        // Any name other than the three listed reads the museum document.
        if (fileName == u"routes.json")
            m_stores->routes().getModel(m_folder);
        else if (fileName == u"exhibits.json")
            m_stores->exhibits().getModel(m_folder);
        else if (fileName == u"excursion.json")
            m_stores->excursions().getModel(m_folder);
        else
            m_stores->museum().getModel(m_folder);
        return std::nullopt;
    } catch (const DocumentReadError &error) {
        return error;
    }
}

} // namespace velko::test
