#pragma once

#include "commandline.h"

namespace velko::cli {

// Each command runs to its end and answers the program's exit code.
int runValidate(const CommandLine &line);
int runLanguages(const CommandLine &line);
int runAssets(const CommandLine &line);
int runBuild(const CommandLine &line);
int runPublish(const CommandLine &line);
int runTranslations(const CommandLine &line);
int runMediaImport(const CommandLine &line);
int runMediaCheck(const CommandLine &line);

} // namespace velko::cli
