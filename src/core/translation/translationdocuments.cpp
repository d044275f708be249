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
    TranslationDocuments documents;
    documents.museum = stores.museum.getModel(folder);
    documents.excursions
        = stores.excursions.getModel(folder).value_or(QList<ConstructorPartialExcursionModel>());
    documents.exhibits
        = stores.exhibits.getModel(folder).value_or(QList<ConstructorPartialExhibitModel>());
    documents.routes
        = stores.routes.getModel(folder).value_or(QList<ConstructorPartialRouteModel>());
    return documents;
}

TranslationDocuments::Changed TranslationDocuments::changedFrom(
    const TranslationDocuments &before) const
{
    return Changed{museum != before.museum, excursions != before.excursions,
        exhibits != before.exhibits, routes != before.routes};
}

void TranslationDocuments::save(
    const TranslationStores &stores, const QString &folder, Changed changed) const
{
    if (changed.museum && museum) {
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
