#pragma once

#include <QString>
#include <QStringList>

#include <variant>

namespace velko::cli {

// One command of velko-cli with its options, as given on the command line. The translation
// commands are named with their sub-command: "translations", "translations export",
// "translations import"; the media commands likewise ("media import").
struct CommandLine
{
    QString command;
    QString folder;
    // Positions (from 0) in the excursion document, "all" or "none".
    QString excursions = QStringLiteral("all");
    QString language = QStringLiteral("en");
    bool json = false;
    bool why = false;
    // assets: totals per content language instead of the files.
    bool byLanguage = false;
    bool keyStdin = false;
    bool dryRun = false;
    QString output;
    QString service;
    QString caFile;
    // Seconds without progress before a request fails; 0: the build's default.
    int stallTimeoutSeconds = 0;
    // translations import: the translated file; media import: the folder of media files.
    QString file;
    // media import: files for fields that already name another file replace it.
    bool replaceConflicts = false;
    // translations export: the target language and the format ("xliff" or "csv").
    QString to;
    QString format = QStringLiteral("xliff");
    bool acceptChangedSource = false;
    bool acceptConflicts = false;
    // translations export: untranslated texts get their English text as the target.
    bool fillWithSource = false;
};

// The command line read from the program's arguments (the program name first), or the exit
// code when nothing is left to do: help was shown (0) or the line was wrong (2, with the reason
// and the usage on standard error).
std::variant<CommandLine, int> parseCommandLine(const QStringList &arguments);

} // namespace velko::cli
