#include "cliproject.h"
#include "clioutput.h"
#include "commands.h"

#include "exporter/fullmuseumassembly.h"
#include "l10n/s.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace velko::cli {

// The publication document, byte for byte as the service would receive it.
int runBuild(const CommandLine &line)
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

    const wire::FullMuseum document
        = createFullMuseum(plan.museum, plan.excursions, plan.museumAvailableLanguages,
            plan.excursionsAvailableLanguages, plan.possibleMuseumPageLanguages);
    const QByteArray bytes = QByteArray::fromStdString(document.toJson().dump());
    if (line.output.isEmpty()) {
        writeOut(bytes);
        return kSuccess;
    }

    const QString target = QDir::cleanPath(QFileInfo(line.output).absoluteFilePath());
    for (const QString &document : project.documentPaths()) {
        if (QFileInfo(document).absoluteFilePath() == target) {
            complain(QStringLiteral("%1 is a document of the project; velko-cli never writes "
                                    "one")
                         .arg(line.output));
            return kUsageOrFileError;
        }
    }
    // Written beside the target and renamed over it only when complete.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        complain(QStringLiteral("cannot write %1: %2").arg(line.output, file.errorString()));
        return kUsageOrFileError;
    }
    return kSuccess;
}

} // namespace velko::cli
