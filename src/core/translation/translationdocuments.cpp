/*
 * Reads the four project documents through the editors' stores, stamps their files, compares two
 * readings and saves only what changed. A full read is readMuseum followed by readLists, split so
 * the museum can be read on its own thread and the lists on any thread. sameReadingAs decides
 * whether an earlier inventory and matrix can be reused, while changedFrom decides which files
 * save writes.
 */
#include "translationdocuments.h"

#include "core/models/fieldnames.h"
#include "core/store/constructorexcursionrepository.h"
#include "core/store/constructorexhibitrepository.h"
#include "core/store/constructormuseumrepository.h"
#include "core/store/constructorrouterepository.h"
#include "core/store/projectstores.h"

namespace velko {

TranslationStores TranslationStores::of(ProjectStores &stores)
{
    return TranslationStores{
        stores.museum(), stores.excursions(), stores.exhibits(), stores.routes()};
}

TranslationDocuments TranslationDocuments::read(
    const TranslationStores &stores, const QString &folder)
{
    TranslationDocuments documents = readMuseum(stores, folder);
    documents.readLists(stores, folder);
    return documents;
}

TranslationDocuments TranslationDocuments::readMuseum(
    const TranslationStores &stores, const QString &folder)
{
    TranslationDocuments documents;
    documents.museum = stores.museum.getModel(folder);
    return documents;
}

std::optional<TranslationDocuments::Stamps> TranslationDocuments::stamps(
    const TranslationStores &stores, const QString &folder)
{
    // The array order (museum, excursions, exhibits, routes) is the order the Stamps type promises
    // to its readers.
    const std::array stamps{stores.museum.stamp(folder), stores.excursions.stamp(folder),
        stores.exhibits.stamp(folder), stores.routes.stamp(folder)};
    Stamps all;
    for (std::size_t i = 0; i < stamps.size(); ++i) {
        // One file without a stamp makes the whole set none, so no partial set is ever compared or
        // kept.
        if (!stamps[i])
            return std::nullopt;
        all[i] = *stamps[i];
    }
    return all;
}

void TranslationDocuments::readLists(const TranslationStores &stores, const QString &folder)
{
    // A list whose store gives no model reads as an empty list rather than failing the reading.
    excursions
        = stores.excursions.getModel(folder).value_or(QList<ConstructorPartialExcursionModel>());
    exhibits = stores.exhibits.getModel(folder).value_or(QList<ConstructorPartialExhibitModel>());
    routes = stores.routes.getModel(folder).value_or(QList<ConstructorPartialRouteModel>());
}

TranslationDocuments::Changed TranslationDocuments::changedFrom(
    const TranslationDocuments &before) const
{
    return Changed{museum != before.museum, excursions != before.excursions,
        exhibits != before.exhibits, routes != before.routes};
}

bool TranslationDocuments::sameReadingAs(const TranslationDocuments &before) const
{
    // QList::isSharedWith checks that both lists share the same data, not equal contents, so a
    // list read from an unchanged file counts as the same and an equal copy does not.
    return museum == before.museum && excursions.isSharedWith(before.excursions)
        && exhibits.isSharedWith(before.exhibits) && routes.isSharedWith(before.routes);
}

void TranslationDocuments::save(
    const TranslationStores &stores, const QString &folder, Changed changed) const
{
    // A museum marked changed but absent writes nothing.
    if (changed.museum && museum) {
        // The key field is removed from the form of the copy that is saved, so the saved museum
        // carries no key.
        FormFields fields = museum->formFields();
        fields.remove(fieldnames::kMuseumKey);
        stores.museum.saveModel(museum->copyWith(std::nullopt, fields), folder);
    }
    if (changed.excursions)
        stores.excursions.saveModel(excursions, folder);
    if (changed.exhibits)
        stores.exhibits.saveModel(exhibits, folder);
    if (changed.routes)
        stores.routes.saveModel(routes, folder);
}

} // namespace velko
