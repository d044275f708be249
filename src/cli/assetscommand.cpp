/*
 * Implements the assets command: loads the project, prepares the publication plan for the chosen
 * excursions, then either lists each asset file with its size and MD5 or, with --by-language,
 * prints download totals per content language. Output is tab-separated text or JSON. An unreadable
 * file or an unmeasured size ends the command with exit code 2 after a message; messages are in
 * English.
 */
#include "cliproject.h"
#include "clioutput.h"
#include "commands.h"

#include "core/exporter/assetdigest.h"
#include "core/exporter/assetfiles.h"
#include "core/exporter/publicationrun.h"
#include "core/l10n/s.h"
#include "core/media/downloadsizes.h"

namespace velko::cli {

namespace {

// A missing total becomes JSON null, so each language's array keeps one entry per excursion.
nlohmann::ordered_json jsonTotal(const std::optional<DownloadSizes::Total> &total)
{
    return total ? nlohmann::ordered_json(total->bytes) : nlohmann::ordered_json();
}

// A missing total prints as "-", the marker the option's help promises.
QString textTotal(const std::optional<DownloadSizes::Total> &total)
{
    return total ? QString::number(total->bytes) : QStringLiteral("-");
}

// Per content language, the bytes a visitor downloads for the museum and for each excursion;
// none where it is not offered in that language.
int printByLanguage(const CliProject &project, const PublicationPlan &plan, const S &s, bool json)
{
    const DownloadSizes sizes = DownloadSizes::measure(project.folder(),
        PublicationRequest{plan.assets, plan.museum, plan.excursions, plan.museumAvailableLanguages,
            plan.excursionsAvailableLanguages, plan.possibleMuseumPageLanguages});
    // A total without some of its files would mislead a script that compares them.
    if (!sizes.unmeasured().isEmpty()) {
        complain(s.downloadSizesUnmeasured(sizes.unmeasured().join(u", ")));
        return kUsageOrFileError;
    }
    // The aliases are written once and each language's excursion totals are read against them by
    // position, e.g.
    // {"excursions":["a","b"],"languages":[{"language":"lv","museum":1200,"excursions":[300,null]}]}.
    if (json) {
        auto names = nlohmann::ordered_json::array();
        for (const QString &alias : plan.excursionsAliases)
            names.push_back(alias.toStdString());
        auto languages = nlohmann::ordered_json::array();
        for (const DownloadSizes::Language &language : sizes.languages()) {
            auto excursions = nlohmann::ordered_json::array();
            for (const auto &total : language.excursions)
                excursions.push_back(jsonTotal(total));
            languages.push_back({{"language", language.language.toStdString()},
                {"museum", jsonTotal(language.museum)}, {"excursions", excursions}});
        }
        printJson({{"excursions", names}, {"languages", languages}});
        return kSuccess;
    }
    // Header row: language, museum, then one column per excursion alias, so each later row lines
    // up by position.
    printOut(
        (QStringList{QStringLiteral("language"), QStringLiteral("museum")} + plan.excursionsAliases)
            .join(QLatin1Char('\t')));
    for (const DownloadSizes::Language &language : sizes.languages()) {
        QStringList row{language.language, textTotal(language.museum)};
        for (const auto &total : language.excursions)
            row.append(textTotal(total));
        printOut(row.join(QLatin1Char('\t')));
    }
    return kSuccess;
}

} // namespace

// The asset files in the order they would be checked and uploaded, with size and MD5; or, by
// language, what a visitor downloads.
int runAssets(const CommandLine &line)
{
    const S s = S::load(QStringLiteral("en"));
    CliProject project(line.folder);
    // This command never sends the key, so an unreachable keyring must not stop it.
    project.tolerateMissingKeyring();
    const auto prepared = project.preparePlan(line.excursions, s);
    // An int in the variant is an exit code whose reason was already printed.
    if (const int *code = std::get_if<int>(&prepared))
        return *code;
    const PublicationPlan &plan = std::get<PublicationPlan>(prepared);
    if (line.byLanguage)
        return printByLanguage(project, plan, s, line.json);

    auto json = nlohmann::ordered_json::array();
    // Files come in the plan's order; the first unreadable one ends the command, leaving earlier
    // lines printed in text mode and nothing printed in JSON mode.
    for (const QString &name : plan.assets) {
        const QString path = assetfiles::localPath(project.folder(), name);
        const FileDigest digest = digestFile(path);
        if (!digest.error.isEmpty()) {
            complain(s.fileNotReadableFull(path, digest.error));
            return kUsageOrFileError;
        }
        if (line.json)
            json.push_back({{"name", name.toStdString()}, {"size", digest.size},
                {"md5", digest.md5.toStdString()}});
        else
            printOut(QStringLiteral("%1\t%2\t%3").arg(name).arg(digest.size).arg(digest.md5));
    }
    if (line.json)
        printJson(json);
    return kSuccess;
}

} // namespace velko::cli
