#pragma once

#include "core/documents/constructorpartialexcursionmodel.h"
#include "core/documents/constructorpartialexhibitmodel.h"
#include "core/documents/constructorpartialmuseummodel.h"
#include "core/documents/constructorpartialroutemodel.h"

#include "core/store/documentfiles.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace velko {

class ConstructorMuseumRepository;
class ConstructorExhibitRepository;
class ConstructorRouteRepository;
class ConstructorExcursionRepository;
class ProjectStores;

// The stores the translation round trip reads and writes through, the editors' own.
struct TranslationStores
{
    ConstructorMuseumRepository &museum;
    ConstructorExcursionRepository &excursions;
    ConstructorExhibitRepository &exhibits;
    ConstructorRouteRepository &routes;

    static TranslationStores of(ProjectStores &stores);
};

// The four project documents as saved. A document that does not exist yet is empty (no museum).
class TranslationDocuments
{
public:
    std::optional<ConstructorPartialMuseumModel> museum;
    QList<ConstructorPartialExcursionModel> excursions;
    QList<ConstructorPartialExhibitModel> exhibits;
    QList<ConstructorPartialRouteModel> routes;

    // How the museum, excursion, exhibit and route files stand on disk, in that order: what is
    // made of a reading holds for the same stamps before and after it. None while a save of one
    // is on its way or a file cannot be looked at.
    using Stamps = std::array<documentfiles::FileStamp, 4>;
    static std::optional<Stamps> stamps(const TranslationStores &stores, const QString &folder);

    // Throws DocumentReadError naming the file when a document cannot be read.
    static TranslationDocuments read(const TranslationStores &stores, const QString &folder);
    // The same in two steps: the museum (whose key comes from the keyring, on the thread that
    // serves it), then the three lists, which may be read on any thread.
    static TranslationDocuments readMuseum(const TranslationStores &stores, const QString &folder);
    void readLists(const TranslationStores &stores, const QString &folder);

    // Which documents differ from before, by value (modules compared by identity, so a
    // replaced module counts as a change).
    struct Changed
    {
        bool museum = false;
        bool excursions = false;
        bool exhibits = false;
        bool routes = false;
        bool any() const { return museum || excursions || exhibits || routes; }
    };
    Changed changedFrom(const TranslationDocuments &before) const;
    // The very lists read before (the stores give the list they hold while its file is
    // unchanged) and an equal museum: whatever was made of them still holds. Cheap, unlike
    // comparing the lists.
    bool sameReadingAs(const TranslationDocuments &before) const;

    // Saves the documents marked changed through the stores (atomic writes, unreadable files
    // kept aside); the others are not touched. The museum key never travels with the museum, so
    // the keyring entry stays as it is.
    void save(const TranslationStores &stores, const QString &folder, Changed changed) const;
};

} // namespace velko
