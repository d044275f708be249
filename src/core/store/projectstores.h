#pragma once

#include "core/store/constructorexcursionrepository.h"
#include "core/store/constructorexhibitrepository.h"
#include "core/store/constructormuseumrepository.h"
#include "core/store/constructorrouterepository.h"
#include "core/store/documentwriter.h"
#include "core/store/museumkeystore.h"

#include <QString>

namespace velko {

// The stores of one project folder's documents: the museum, the exhibits, the routes and the
// excursions, all saving through one writer, with the museum key in one key store. The window,
// velko-cli and the tests each make one set here, so that every store always shares that one
// writer (reads see every save still on its way to the disk).
class ProjectStores
{
public:
    // The key store under MuseumKeyStore::defaultService().
    ProjectStores();
    // The key store under another keyring service name.
    explicit ProjectStores(const QString &keyringService);
    ~ProjectStores();

    ProjectStores(const ProjectStores &) = delete;
    ProjectStores &operator=(const ProjectStores &) = delete;

    DocumentWriter &writer() { return m_writer; }
    MuseumKeyStore &keys() { return m_keys; }
    ConstructorMuseumRepository &museum() { return m_museum; }
    ConstructorExhibitRepository &exhibits() { return m_exhibits; }
    ConstructorRouteRepository &routes() { return m_routes; }
    ConstructorExcursionRepository &excursions() { return m_excursions; }
    const MuseumKeyStore &keys() const { return m_keys; }
    const ConstructorMuseumRepository &museum() const { return m_museum; }
    const ConstructorExhibitRepository &exhibits() const { return m_exhibits; }
    const ConstructorRouteRepository &routes() const { return m_routes; }
    const ConstructorExcursionRepository &excursions() const { return m_excursions; }

    // The paths of the four documents in a project folder: museum, exhibits, routes, excursions.
    QStringList documentPaths(const QString &folder) const;

    // Blocks until every document and key write started so far has finished.
    void waitForPendingWrites();

private:
    // Declared before the stores that use them, so that they are made first and freed last.
    DocumentWriter m_writer;
    MuseumKeyStore m_keys;
    ConstructorMuseumRepository m_museum;
    ConstructorExhibitRepository m_exhibits;
    ConstructorRouteRepository m_routes;
    ConstructorExcursionRepository m_excursions;
};

} // namespace velko
