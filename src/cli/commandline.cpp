/*
 * Parses velko-cli's arguments: a command name of one or two words is looked up in a fixed table
 * that gives its summary and the option names it accepts, and a QCommandLineParser is built with
 * only those options and the positional arguments that command takes. The result is a filled
 * CommandLine, or an exit code once help, the version or a usage message has been printed. Options
 * outside a command's list keep CommandLine's values, and format, language and stall timeout are
 * checked here, so commands receive only accepted values.
 */
#include "commandline.h"

#include "clioutput.h"
#include "core/about/buildversion.h"

#include <QCommandLineParser>

namespace velko::cli {

namespace {

// One command: its name as typed (one or two words), its line in the general help, and the option
// names that optionsFor turns into parser options.
struct CommandInfo
{
    QString name;
    QString summary;
    QStringList options;
};

const QList<CommandInfo> &commands()
{
    // Built once; its order is the order of the general help. An option name without a branch in
    // optionsFor adds no parser option, so the parser rejects it as unknown.
    static const QList<CommandInfo> list{
        {QStringLiteral("validate"),
            QStringLiteral("List every problem that would stop the publication."),
            {QStringLiteral("excursions"), QStringLiteral("lang"), QStringLiteral("json")}},
        {QStringLiteral("languages"),
            QStringLiteral("Show the languages the museum and each excursion would appear in."),
            {QStringLiteral("excursions"), QStringLiteral("json"), QStringLiteral("why")}},
        {QStringLiteral("assets"),
            QStringLiteral("List the asset files that would be checked and uploaded, with size "
                           "and MD5."),
            {QStringLiteral("excursions"), QStringLiteral("json"), QStringLiteral("by-language")}},
        {QStringLiteral("media check"),
            QStringLiteral("Show each published picture's and recording's size, dimensions or "
                           "length, codec and bitrate, then warnings about what phones make of "
                           "them. Warnings do not change the exit code (0); a project that "
                           "would not publish gives 1."),
            {QStringLiteral("json")}},
        {QStringLiteral("build"),
            QStringLiteral("Write the publication document exactly as it would be sent."),
            {QStringLiteral("excursions"), QStringLiteral("output")}},
        {QStringLiteral("publish"),
            QStringLiteral("Publish the museum and the chosen excursions to the guide service."),
            {QStringLiteral("excursions"), QStringLiteral("service"), QStringLiteral("ca-file"),
                QStringLiteral("key-stdin"), QStringLiteral("dry-run"),
                QStringLiteral("stall-timeout")}},
        {QStringLiteral("translations"),
            QStringLiteral("Show which texts exist in which content language, item by item."),
            {QStringLiteral("json")}},
        {QStringLiteral("translations export"),
            QStringLiteral("Write the texts for translation into one language as XLIFF 1.2 "
                           "or CSV."),
            {QStringLiteral("to"), QStringLiteral("format"), QStringLiteral("output"),
                QStringLiteral("fill-with-source")}},
        {QStringLiteral("translations import"),
            QStringLiteral("Take a translated XLIFF or CSV file back into the project (this "
                           "command changes its documents)."),
            {QStringLiteral("import-dry-run"), QStringLiteral("accept-changed-source"),
                QStringLiteral("accept-conflicts")}},
        {QStringLiteral("media import"),
            QStringLiteral("Match the photos and recordings of a folder to the exhibits by "
                           "number and language (12a.jpg, 12a_lv.mp3, LV_12a.mp3), copy them "
                           "into the project and set the exhibits' photo and audio."),
            {QStringLiteral("media-dry-run"), QStringLiteral("replace-conflicts"),
                QStringLiteral("json"), QStringLiteral("lang")}},
    };
    return list;
}

QString generalHelp()
{
    QString text = QStringLiteral(
        "Usage: velko-cli COMMAND FOLDER [options]\n"
        "Checks, shows, publishes and translates a Velko Constructor project from the command "
        "line.\nOnly \"translations import\" and \"media import\" change the project's "
        "documents.\n\nCommands:\n");
    for (const CommandInfo &command : commands())
        text += QStringLiteral("  %1  %2\n").arg(command.name.leftJustified(19), command.summary);
    text += QStringLiteral(
        "\nRun \"velko-cli COMMAND --help\" for the options of a command, \"velko-cli "
        "--version\" for the version.\n"
        "Exit codes: 0 success; 1 problems found or refused by the service; 2 usage or file "
        "errors.\n");
    return text;
}

// Turns each option name of the command into a parser option with help text, value name and
// default. The two dry-run variants register under the name "dry-run" with help suited to their
// command, which parseCommandLine reads by that name.
QList<QCommandLineOption> optionsFor(const CommandInfo &command)
{
    QList<QCommandLineOption> options;
    for (const QString &name : command.options) {
        if (name == u"excursions")
            options.append({name,
                QStringLiteral("The excursions to publish: positions (from 0) in the "
                               "excursion document separated by commas, \"all\" "
                               "(default) or \"none\"."),
                QStringLiteral("LIST"), QStringLiteral("all")});
        else if (name == u"lang")
            options.append({name,
                QStringLiteral("Language of the problem texts: en (default), lv "
                               "or ru."),
                QStringLiteral("en|lv|ru"), QStringLiteral("en")});
        else if (name == u"json")
            options.append({name, QStringLiteral("Write JSON.")});
        else if (name == u"why")
            options.append({name,
                QStringLiteral("Also explain, for each excursion, the "
                               "project's languages it is not offered in.")});
        else if (name == u"by-language")
            options.append({name,
                QStringLiteral("Instead, per content language, the bytes a visitor downloads for "
                               "the museum and for each excursion (\"-\" where it is not "
                               "offered).")});
        else if (name == u"output")
            options.append({{QStringLiteral("o"), name},
                QStringLiteral("Write to FILE instead of standard output."),
                QStringLiteral("FILE")});
        else if (name == u"service")
            options.append({name,
                QStringLiteral("Base URL of the guide service (default: the "
                               "build's)."),
                QStringLiteral("URL")});
        else if (name == u"ca-file")
            options.append({name,
                QStringLiteral("Also trust the certificates of this PEM file (a "
                               "local guide service)."),
                QStringLiteral("PEM")});
        else if (name == u"key-stdin")
            options.append({name,
                QStringLiteral("Read the museum key from standard input "
                               "instead of the keyring.")});
        else if (name == u"stall-timeout")
            options.append({name,
                QStringLiteral("Give up a request that moves no data for this many seconds "
                               "(default: the build's, 60)."),
                QStringLiteral("SECONDS")});
        else if (name == u"to")
            options.append({name,
                QStringLiteral(
                    "The language to translate into (a content-language tag such as lv)."),
                QStringLiteral("LANG")});
        else if (name == u"format")
            options.append({name, QStringLiteral("xliff (default, XLIFF 1.2) or csv."),
                QStringLiteral("xliff|csv"), QStringLiteral("xliff")});
        else if (name == u"import-dry-run")
            options.append({QStringLiteral("dry-run"),
                QStringLiteral("Show what would change and write nothing.")});
        else if (name == u"media-dry-run")
            options.append({QStringLiteral("dry-run"),
                QStringLiteral("Show the table of matches, conflicts and unmatched files and "
                               "change nothing.")});
        else if (name == u"replace-conflicts")
            options.append({name,
                QStringLiteral("Also import the files for exhibits that already have another "
                               "file there, replacing it in the exhibit (the old file stays in "
                               "the folder). Without it, conflicts are only listed.")});
        else if (name == u"accept-changed-source")
            options.append({name,
                QStringLiteral("Also take translations whose English text changed since the "
                               "file was made (held back otherwise).")});
        else if (name == u"accept-conflicts")
            options.append({name,
                QStringLiteral("Also take translations of texts the project changed since the "
                               "file was made, and those of a file without the exported texts "
                               "that differ from the project's (held back otherwise).")});
        else if (name == u"fill-with-source")
            options.append({name,
                QStringLiteral("Give each untranslated text its English text as the target, "
                               "marked as still to be translated (XLIFF state "
                               "\"needs-translation\"), for tools that translate only filled "
                               "targets; a target left as the English text is not taken back.")});
        else if (name == u"dry-run")
            options.append({name,
                QStringLiteral("Ask the service which files it holds and list those that "
                               "would be uploaded; upload and publish nothing.")});
    }
    return options;
}

// The message with the program prefix, then the usage, both on standard error; the result is
// always exit code 2.
int usageError(const QString &message, const QString &usage)
{
    complain(message);
    printError(usage);
    return kUsageOrFileError;
}

} // namespace

std::variant<CommandLine, int> parseCommandLine(const QStringList &arguments)
{
    // arguments[0] is the program; value(1) gives the empty text when nothing follows, so
    // "velko-cli" alone is a usage error.
    const QString first = arguments.value(1);
    if (first.isEmpty())
        return usageError(QStringLiteral("a command is missing"), generalHelp());
    // Only as the first argument do these give the general help; after a command, the parser gives
    // that command's help.
    if (first == u"--help" || first == u"-h" || first == u"help") {
        printOut(generalHelp().trimmed());
        return kSuccess;
    }
    if (first == u"--version") {
        printOut(QStringLiteral("velko-cli ") + BuildVersion::text());
        return kSuccess;
    }
    // A sub-command is taken as part of the command's name.
    QString name = first;
    // rest keeps the program name, which QCommandLineParser::parse skips as the first argument;
    // the command words are removed so they are not read as positional arguments.
    QStringList rest = arguments;
    rest.removeAt(1);
    // Example: "translations export proj --to lv" gives the name "translations export" and rest
    // [program, proj, --to, lv]; "translations" followed by anything else stays the one-word
    // command, so "translations proj" works.
    if ((first == u"translations"
            && (arguments.value(2) == u"export" || arguments.value(2) == u"import"))
        || (first == u"media" && arguments.value(2) == u"import")) {
        name += QLatin1Char(' ') + arguments.at(2);
        rest.removeAt(1);
    }
    // "media" alone is not in the table, so "media" followed by neither "import" nor "check" ends
    // as an unknown command.
    if (first == u"media" && arguments.value(2) == u"check") {
        name += QLatin1Char(' ') + arguments.at(2);
        rest.removeAt(1);
    }
    const auto found = std::find_if(commands().cbegin(), commands().cend(),
        [&](const CommandInfo &c) { return c.name == name; });
    // The message names only the first word, e.g. unknown command "media" for "media list".
    if (found == commands().cend())
        return usageError(QStringLiteral("unknown command \"%1\"").arg(first), generalHelp());

    QCommandLineParser parser;
    parser.setApplicationDescription(found->summary);
    // With ParseAsLongOptions "-json" is read as "--json" rather than the letters j, s, o and n.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    parser.addOption(help);
    parser.addOptions(optionsFor(*found));
    parser.addPositionalArgument(QStringLiteral("FOLDER"),
        QStringLiteral("The project folder (the one holding \"texts\")."));
    // media import takes a SOURCE folder and translations import a FILE; both count as taking a
    // second positional argument.
    const bool takesSource = found->name == u"media import";
    const bool takesFile = found->name == u"translations import" || takesSource;
    if (takesSource)
        parser.addPositionalArgument(
            QStringLiteral("SOURCE"), QStringLiteral("The folder of photos and recordings."));
    else if (takesFile)
        parser.addPositionalArgument(
            QStringLiteral("FILE"), QStringLiteral("The translated XLIFF or CSV file."));
    const QString positionals = takesSource ? QStringLiteral("FOLDER SOURCE")
        : takesFile                         ? QStringLiteral("FOLDER FILE")
                                            : QStringLiteral("FOLDER");
    // Qt's help line reads "Usage: <program> [options] FOLDER"; the replacement puts the command
    // name first and the options last, e.g. "Usage: <program> build FOLDER [options]".
    const QString usage = parser.helpText().replace(QStringLiteral("[options] ") + positionals,
        QStringLiteral("%1 %2 [options]").arg(found->name, positionals));

    // parse rather than process: a parse error comes back here and becomes a usage error with exit
    // code 2 instead of ending the process.
    if (!parser.parse(rest))
        return usageError(parser.errorText(), usage);
    if (parser.isSet(help)) {
        printOut(usage.trimmed());
        return kSuccess;
    }
    const QStringList positional = parser.positionalArguments();
    // Checked from a missing folder, to a missing second argument, to too many; e.g. "build a b"
    // gives "only one project folder".
    if (positional.isEmpty())
        return usageError(QStringLiteral("the project folder is missing"), usage);
    if (takesFile && positional.size() == 1)
        return usageError(takesSource ? QStringLiteral("the media folder is missing")
                                      : QStringLiteral("the translated file is missing"),
            usage);
    if (positional.size() != (takesFile ? 2 : 1))
        return usageError(QStringLiteral("only one project folder"), usage);

    CommandLine line;
    line.command = found->name;
    line.folder = positional.constFirst();
    // An option is read only when it is in the command's list and set; otherwise the CommandLine
    // field's value is kept, so the defaults given to the parser options are not what the result
    // uses.
    const auto value = [&](const QString &name, const QString &fallback) {
        return found->options.contains(name) && parser.isSet(name) ? parser.value(name) : fallback;
    };
    const auto flag
        = [&](const QString &name) { return found->options.contains(name) && parser.isSet(name); };
    line.excursions = value(QStringLiteral("excursions"), line.excursions);
    line.language = value(QStringLiteral("lang"), line.language);
    line.json = flag(QStringLiteral("json"));
    line.why = flag(QStringLiteral("why"));
    line.byLanguage = flag(QStringLiteral("by-language"));
    line.keyStdin = flag(QStringLiteral("key-stdin"));
    // The dry-run options of both imports are listed under other names but registered as
    // "dry-run", so flag() cannot see them; this reads the parser directly when the command lists
    // either.
    line.dryRun = flag(QStringLiteral("dry-run"))
        || ((found->options.contains(QStringLiteral("import-dry-run"))
                || found->options.contains(QStringLiteral("media-dry-run")))
            && parser.isSet(QStringLiteral("dry-run")));
    line.replaceConflicts = flag(QStringLiteral("replace-conflicts"));
    line.acceptChangedSource = flag(QStringLiteral("accept-changed-source"));
    line.acceptConflicts = flag(QStringLiteral("accept-conflicts"));
    line.fillWithSource = flag(QStringLiteral("fill-with-source"));
    line.to = value(QStringLiteral("to"), {});
    line.format = value(QStringLiteral("format"), line.format);
    if (takesFile)
        line.file = positional.at(1);
    // Required only for translations export; other commands leave it empty.
    if (found->name == u"translations export" && line.to.isEmpty())
        return usageError(QStringLiteral("--to LANG is missing"), usage);
    // Checked for every command: one without --format keeps CommandLine's value, which has to be
    // xliff or csv to pass.
    if (line.format != u"xliff" && line.format != u"csv")
        return usageError(QStringLiteral("--format must be xliff or csv"), usage);
    line.output = value(QStringLiteral("output"), {});
    line.service = value(QStringLiteral("service"), {});
    line.caFile = value(QStringLiteral("ca-file"), {});
    // Left at CommandLine's value unless given; "0", "abc" and "7200" are each rejected with exit
    // code 2.
    if (const QString stall = value(QStringLiteral("stall-timeout"), {}); !stall.isEmpty()) {
        bool ok = false;
        line.stallTimeoutSeconds = stall.toInt(&ok);
        if (!ok || line.stallTimeoutSeconds < 1 || line.stallTimeoutSeconds > 3600)
            return usageError(
                QStringLiteral("--stall-timeout must be a number of seconds from 1 to 3600"),
                usage);
    }
    // Also checked for every command, so the language kept when --lang is absent must be en, lv or
    // ru as well.
    if (!QStringList{QStringLiteral("en"), QStringLiteral("lv"), QStringLiteral("ru")}.contains(
            line.language))
        return usageError(QStringLiteral("--lang must be en, lv or ru"), usage);
    return line;
}

} // namespace velko::cli
