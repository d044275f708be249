#include "cliproject.h"
#include "clioutput.h"
#include "commands.h"

#include "core/l10n/s.h"

namespace velko::cli {

// Every problem on standard output, in the export's order and words; none: exit 0.
int runValidate(const CommandLine &line)
{
    const S s = S::load(line.language);
    CliProject project(line.folder);
    project.tolerateMissingKeyring();
    const auto chosen = project.chosenExcursions(line.excursions, s, true, line.json);
    if (const int *code = std::get_if<int>(&chosen))
        return *code;
    const auto plan = project.prepare(
        std::get<QList<ConstructorPartialExcursionModel>>(chosen), s, true, line.json);
    if (const int *code = std::get_if<int>(&plan))
        return *code;
    if (line.json)
        printJson(nlohmann::ordered_json::array());
    return kSuccess;
}

} // namespace velko::cli
