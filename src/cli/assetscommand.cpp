#include "cliproject.h"
#include "clioutput.h"
#include "commands.h"

#include "core/exporter/assetdigest.h"
#include "core/exporter/assetfiles.h"
#include "core/l10n/s.h"

namespace velko::cli {

// The asset files in the order they would be checked and uploaded, with size and MD5.
int runAssets(const CommandLine &line)
{
    const S s = S::load(QStringLiteral("en"));
    CliProject project(line.folder);
    project.tolerateMissingKeyring();
    const auto chosen = project.chosenExcursions(line.excursions, s);
    if (const int *code = std::get_if<int>(&chosen))
        return *code;
    const auto prepared
        = project.prepare(std::get<QList<ConstructorPartialExcursionModel>>(chosen), s);
    if (const int *code = std::get_if<int>(&prepared))
        return *code;
    const PublicationPlan &plan = std::get<PublicationPlan>(prepared);

    auto json = nlohmann::ordered_json::array();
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
