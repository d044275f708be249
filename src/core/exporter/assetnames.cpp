/*
 * Walks the complete models to collect the asset names they reference into an AssetSet, which
 * keeps each name once, in the order first met. The exhibit and excursion walks add into a set the
 * caller supplies. Their getAssetsNames overloads only wrap those walks with a fresh set, so a
 * lone exhibit and an exhibit inside an excursion go through the same code.
 */
#include "core/exporter/assetnames.h"

#include "core/complete/constructorcompleteexcursionmodel.h"
#include "core/complete/constructorcompleteexhibitmodel.h"
#include "core/complete/constructorcompletemuseummodel.h"
#include "core/complete/constructorcompleteroutemodel.h"
#include "core/complete/constructorphotomodulemodel.h"

namespace velko {

AssetSet getAssetsNames(const ConstructorCompleteMuseumModel &museum)
{
    return AssetSet{museum.museumPhoto()};
}

void addAssetsNames(AssetSet &names, const ConstructorCompleteExhibitModel &exhibit)
{
    // The exhibit's photo and each language's audio are optional and are added only when present.
    if (exhibit.imagePath())
        names.add(*exhibit.imagePath());
    for (const auto &record : exhibit.locFields()) {
        if (record.field.audioPath)
            names.add(*record.field.audioPath);
    }
    for (const ModuleModelPtr &module : exhibit.additionModules()) {
        // Only photo modules carry a file, and this kind check is what makes the static_cast to
        // ConstructorPhotoModuleModel valid.
        if (module->kind() == AdditionalModuleKind::photo)
            names.add(static_cast<const ConstructorPhotoModuleModel &>(*module).imagePath());
    }
}

AssetSet getAssetsNames(const ConstructorCompleteExhibitModel &exhibit)
{
    AssetSet names;
    addAssetsNames(names, exhibit);
    return names;
}

AssetSet getAssetsNames(const ConstructorCompleteRouteModel &route)
{
    return AssetSet{route.imagePath()};
}

void addAssetsNames(AssetSet &names, const ConstructorCompleteExcursionModel &excursion)
{
    names.add(excursion.imagePath());
    for (const ExcursionStepPtr &step : excursion.excursionSteps()) {
        // An exhibit step adds all of its exhibit assets; a route step adds only its picture.
        switch (step->kind()) {
        case ExcursionStepKind::exhibit:
            addAssetsNames(names, static_cast<const ConstructorCompleteExhibitModel &>(*step));
            break;
        case ExcursionStepKind::route:
            names.add(static_cast<const ConstructorCompleteRouteModel &>(*step).imagePath());
            break;
        }
    }
}

AssetSet getAssetsNames(const ConstructorCompleteExcursionModel &excursion)
{
    AssetSet names;
    addAssetsNames(names, excursion);
    return names;
}

} // namespace velko
