/*
 * Gathers every asset name used by the museum and the given excursions into one ordered set. It
 * then checks each name against the project folder and collects every problem before failing,
 * instead of stopping at the first one.
 */
#include "core/exporter/assetcheck.h"

#include "core/complete/constructorcompleteexcursionmodel.h"
#include "core/complete/constructorcompletemuseummodel.h"
#include "core/exporter/assetfiles.h"
#include "core/exporter/assetnames.h"
#include "core/l10n/s.h"

namespace velko {

ValidationResult<AssetSet> getAssets(const QString &folder,
    const ConstructorCompleteMuseumModel *museum,
    const QList<ConstructorCompleteExcursionModel> *excursions, const S &s)
{
    AssetSet names;
    if (museum)
        names.addAll(getAssetsNames(*museum));
    if (excursions) {
        for (const ConstructorCompleteExcursionModel &excursion : *excursions)
            addAssetsNames(names, excursion);
    }

    ErrorDescriptions problems;
    for (const QString &name : names) {
        // The outside test comes first. A name that leads out of the folder is therefore never
        // tested for existence and gets only the outside description.
        if (assetfiles::leadsOutside(folder, name))
            problems.append({s.fileOutsideProjectFolder(), s.fileOutsideProjectFolderFull(name)});
        else if (!assetfiles::exists(folder, name))
            problems.append({s.cannotFindFile(), s.filePath(name)});
    }
    if (!problems.isEmpty())
        return ValidationResult<AssetSet>::failure(problems);
    return ValidationResult<AssetSet>::success(names);
}

} // namespace velko
