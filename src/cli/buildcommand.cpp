/*
 * Implements the build command: prepares the plan as the other read-only commands do, assembles
 * the full museum document from it and writes its text unchanged to standard output or, with
 * --output, to a file through the project, which refuses any path that is one of the project's
 * documents.
 */
#include "cliproject.h"
#include "clioutput.h"
#include "commands.h"

#include "core/exporter/fullmuseumassembly.h"
#include "core/l10n/s.h"

namespace velko::cli {

// The publication document, byte for byte as the service would receive it.
int runBuild(const CommandLine &line)
{
    const S s = S::load(QStringLiteral("en"));
    CliProject project(line.folder);
    project.tolerateMissingKeyring();
    const auto prepared = project.preparePlan(line.excursions, s);
    if (const int *code = std::get_if<int>(&prepared))
        return *code;
    const PublicationPlan &plan = std::get<PublicationPlan>(prepared);

    const wire::FullMuseum document
        = createFullMuseum(plan.museum, plan.excursions, plan.museumAvailableLanguages,
            plan.excursionsAvailableLanguages, plan.possibleMuseumPageLanguages);
    const QByteArray bytes = document.toText();
    if (line.output.isEmpty()) {
        writeOut(bytes);
        return kSuccess;
    }

    // False means the reason was already printed; it maps to exit code 2.
    return project.writeOutputFile(line.output, bytes) ? kSuccess : kUsageOrFileError;
}

} // namespace velko::cli
