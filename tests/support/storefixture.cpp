#include "storefixture.h"

#include "core/store/constructorexcursionrepository.h"
#include "core/store/constructorexhibitrepository.h"
#include "core/store/constructormuseumrepository.h"
#include "core/store/constructorrouterepository.h"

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
    m_writer = std::make_unique<DocumentWriter>();
    m_keys = std::make_unique<MuseumKeyStore>(QStringLiteral("VelkoConstructorTest"), nullptr);
    return true;
}

void StoreFixture::tearDown()
{
    m_writer.reset(); // finishes its writes
    m_keys.reset();
    m_dir.reset();
}

std::optional<DocumentReadError> StoreFixture::readError(const QString &fileName)
{
    try {
        if (fileName == u"routes.json")
            ConstructorRouteRepository(*m_writer).getModel(m_folder);
        else if (fileName == u"exhibits.json")
            ConstructorExhibitRepository(*m_writer).getModel(m_folder);
        else if (fileName == u"excursion.json")
            ConstructorExcursionRepository(*m_writer).getModel(m_folder);
        else
            ConstructorMuseumRepository(*m_writer, *m_keys).getModel(m_folder);
        return std::nullopt;
    } catch (const DocumentReadError &error) {
        return error;
    }
}

} // namespace velko::test
