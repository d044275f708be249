// velko-cli: checks, shows, publishes and translates a Velko Constructor project from the command
// line.

#include "clioutput.h"
#include "commandline.h"
#include "commands.h"

#include "core/utils/logfile.h"

#include <QCoreApplication>

using namespace velko::cli;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velko-cli"));
    // Into the desktop program's log: a support message then holds what both programs met.
    velko::LogFile log(velko::LogFile::desktopDataDirectory(), QStringLiteral("velko-cli"));
    log.makeCurrent();

    const auto parsed = parseCommandLine(QCoreApplication::arguments());
    if (const int *code = std::get_if<int>(&parsed))
        return *code;
    const CommandLine &line = std::get<CommandLine>(parsed);
    if (line.command == u"validate")
        return runValidate(line);
    if (line.command == u"languages")
        return runLanguages(line);
    if (line.command == u"assets")
        return runAssets(line);
    if (line.command == u"build")
        return runBuild(line);
    if (line.command == u"media check")
        return runMediaCheck(line);
    if (line.command.startsWith(u"translations"))
        return runTranslations(line);
    if (line.command == u"media import")
        return runMediaImport(line);
    return runPublish(line);
}
