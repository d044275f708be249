/*
 * Builds the PublicationPlan. It checks the museum, then the chosen excursions, then their asset
 * files, and collects every problem into one list. Only when that list stays empty does it derive
 * the aliases, language sets and missing-language reports. Each builder has its own try block, so
 * an unreadable document for one still lets the other run and report.
 */
#include "core/exporter/publicationplan.h"

#include "core/documents/documentreaderror.h"
#include "core/exporter/assetcheck.h"
#include "core/exporter/errordescriptions.h"
#include "core/exporter/projectvalidation.h"
#include "core/exporter/publicationlanguages.h"
#include "core/store/projectstores.h"

namespace velko {

namespace {

// Gives a read failure the same file-not-readable description that asset file errors get.
VelkoErrorDescription unreadable(const DocumentReadError &error, const S &s)
{
    return getFileNotReadable(error.filePath(), error.message(), s);
}

} // namespace

PublicationStores PublicationStores::of(const ProjectStores &stores)
{
    return PublicationStores{stores.museum(), stores.exhibits(), stores.routes()};
}

ValidationResult<PublicationPlan> preparePublication(const QString &folder,
    const QList<ConstructorPartialExcursionModel> &chosen, const S &s,
    const PublicationStores &stores)
{
    ErrorDescriptions problems;

    // Stays empty when the build failed or threw, and then getAssets receives nullptr for it.
    std::optional<ConstructorCompleteMuseumModel> museum;
    try {
        const auto built = createCompleteMuseum(folder, s, stores.museum);
        if (built.isSuccess())
            museum = built.value();
        else
            problems.append(*built.error());
    } catch (const DocumentReadError &error) {
        problems.append(unreadable(error, s));
    }

    std::optional<QList<ConstructorCompleteExcursionModel>> excursions;
    try {
        const auto built
            = createCompleteExcursions(folder, chosen, s, stores.exhibits, stores.routes);
        if (built.isSuccess())
            excursions = built.value();
        else
            problems.append(*built.error());
    } catch (const DocumentReadError &error) {
        problems.append(unreadable(error, s));
    }

    // Only the files of valid models are looked for; validation reports the others.
    const auto assets
        = getAssets(folder, museum ? &*museum : nullptr, excursions ? &*excursions : nullptr, s);
    if (!assets.isSuccess())
        problems.append(*assets.error());

    // Past this point both optionals hold values: each path that leaves one empty has appended at
    // least one problem.
    if (!problems.isEmpty())
        return ValidationResult<PublicationPlan>::failure(problems);

    // Computed once, stored per excursion in the plan and reused for the museum's union.
    const QList<LanguageSet> excursionsLanguages = getAvailableExcursionsLanguages(*excursions);
    QStringList aliases;
    QList<QList<MissingLanguage>> missing;
    const LanguageSet projectLanguages = getProjectLanguages(*museum, *excursions);
    // excursions->at(i) relies on the built list having one model per chosen excursion in the same
    // order.
    for (qsizetype i = 0; i < chosen.size(); ++i) {
        aliases.append(excursionNameForMessages(chosen.at(i).formFields(), int(i)));
        missing.append(getMissingLanguages(chosen.at(i), excursions->at(i), projectLanguages));
    }
    return ValidationResult<PublicationPlan>::success(
        PublicationPlan{*museum, *excursions, assets.value(), aliases, excursionsLanguages,
            getAvailableMuseumLanguages(excursionsLanguages),
            getPossibleMuseumPageLanguages(*museum, *excursions),
            getPossibleMuseumDescriptionLanguages(*museum), missing});
}

} // namespace velko
