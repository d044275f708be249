/*
 * Imports media files from a folder given with --file into the project's exhibits. The stored
 * exhibits are read first, then MediaImportPlan matches each file to an exhibit field and gives it
 * a status. Matches are ticked, and so are conflicts when --replace-conflicts is set. Unless
 * --dry-run is set, the import runs inside project.saveAndWait. The table or the JSON is printed
 * in both cases, and any import or save error ends the command with kUsageOrFileError after the
 * table or JSON.
 */
#include "cliproject.h"
#include "clioutput.h"
#include "commands.h"

#include "core/documents/documentreaderror.h"
#include "core/l10n/s.h"
#include "core/media/mediaimport.h"
#include "core/models/fieldnames.h"

#include <QFileInfo>

namespace velko::cli {

namespace {

using Status = MediaImportPlan::Status;

// Stable names for the JSON "status" field; Unmatched, and any value outside the listed cases,
// gives "unmatched".
QString statusName(Status status)
{
    switch (status) {
    case Status::Match:
        return QStringLiteral("match");
    case Status::Conflict:
        return QStringLiteral("conflict");
    case Status::AlreadySet:
        return QStringLiteral("already-set");
    case Status::Unmatched:
        break;
    }
    return QStringLiteral("unmatched");
}

// Stable names for the JSON "reason" field; Reason::None gives an empty string.
QString reasonName(MediaImportPlan::Reason reason)
{
    using Reason = MediaImportPlan::Reason;
    switch (reason) {
    case Reason::None:
        return {};
    case Reason::NotMedia:
        return QStringLiteral("not-media");
    case Reason::NoSuchNumber:
        return QStringLiteral("no-such-number");
    case Reason::SharedNumber:
        return QStringLiteral("shared-number");
    case Reason::UnknownLanguage:
        return QStringLiteral("unknown-language");
    case Reason::LanguageMissing:
        return QStringLiteral("language-missing");
    case Reason::LanguageNeeded:
        return QStringLiteral("language-needed");
    case Reason::PictureWithLanguage:
        return QStringLiteral("picture-with-language");
    case Reason::SameField:
        return QStringLiteral("same-field");
    }
    return {};
}

void printTable(const MediaImportPlan &plan, const S &s)
{
    // leftJustified pads without truncating, so a longer cell pushes the following columns to the
    // right instead of being cut.
    const auto cell = [](const QString &text, int width) { return text.leftJustified(width); };
    // The FILE column is as wide as the longest file name, and at least 4, the width of the
    // heading; names "a.mp3" and "hall-12.jpg" give 11.
    int fileWidth = 4;
    for (const MediaImportPlan::Row &row : plan.rows())
        fileWidth = std::max(fileWidth, int(row.fileName.size()));
    printOut(QStringLiteral("%1  %2  %3  %4")
                 .arg(cell(QStringLiteral("FILE"), fileWidth), cell(QStringLiteral("EXHIBIT"), 8),
                     cell(QStringLiteral("SETS"), 32), QStringLiteral("STATUS")));
    for (const MediaImportPlan::Row &row : plan.rows()) {
        const QString field = MediaImportPlan::fieldText(row, s);
        const QString sets
            = row.storedPath.isEmpty() ? field : s.mediaImportSets(field, row.storedPath);
        printOut(QStringLiteral("%1  %2  %3  %4")
                     .arg(cell(row.fileName, fileWidth),
                         cell(row.position < 0 ? QStringLiteral("-") : row.number, 8),
                         cell(sets.isEmpty() ? QStringLiteral("-") : sets, 32),
                         MediaImportPlan::statusText(row, s)));
    }
    // The counts line always follows the rows, and has one count per status.
    printOut(s.mediaImportCounts(int(plan.count(Status::Match)), int(plan.count(Status::Conflict)),
        int(plan.count(Status::AlreadySet)), int(plan.count(Status::Unmatched))));
}

// Builds the JSON table; "imported" is true for rows whose index is in accepted, so in a dry run
// it tells what would be imported.
nlohmann::ordered_json tableJson(
    const MediaImportPlan &plan, const QList<int> &accepted, const S &s)
{
    auto rows = nlohmann::ordered_json::array();
    for (int i = 0; i < plan.rows().size(); ++i) {
        const MediaImportPlan::Row &row = plan.rows().at(i);
        nlohmann::ordered_json json{{"file", row.fileName.toStdString()},
            {"status", statusName(row.status).toStdString()},
            {"reason", reasonName(row.reason).toStdString()},
            {"message", MediaImportPlan::statusText(row, s).toStdString()},
            {"exhibit",
                row.position < 0 ? nlohmann::ordered_json() : nlohmann::ordered_json(row.position)},
            {"number", row.number.toStdString()}, {"field", row.field.toStdString()},
            {"current", row.currentValue.toStdString()}, {"path", row.storedPath.toStdString()},
            {"imported", accepted.contains(i)}};
        rows.push_back(json);
    }
    return {{"source", plan.sourceFolder().toStdString()}, {"rows", rows},
        {"matches", plan.count(Status::Match)}, {"conflicts", plan.count(Status::Conflict)},
        {"alreadySet", plan.count(Status::AlreadySet)},
        {"unmatched", plan.count(Status::Unmatched)}};
}

} // namespace

int runMediaImport(const CommandLine &line)
{
    const S s = S::load(line.language);
    // Both the project folder and the media folder must be existing folders before anything is
    // read.
    if (!QFileInfo(line.folder).isDir()) {
        complain(QStringLiteral("%1 is not a folder").arg(line.folder));
        return kUsageOrFileError;
    }
    if (!QFileInfo(line.file).isDir()) {
        complain(QStringLiteral("%1 is not a folder").arg(line.file));
        return kUsageOrFileError;
    }
    CliProject project(line.folder);
    QList<ConstructorPartialExhibitModel> exhibits;
    try {
        // getModel can throw DocumentReadError on a file it cannot read; an empty result is
        // reported with the exhibits file path.
        const auto stored = project.stores().exhibits().getModel(line.folder);
        if (!stored) {
            complain(QStringLiteral("%1 holds no exhibits")
                         .arg(project.stores().exhibits().filePath(line.folder)));
            return kUsageOrFileError;
        }
        exhibits = *stored;
    } catch (const DocumentReadError &error) {
        complain(QString::fromStdString(error.what()));
        return kUsageOrFileError;
    }

    const MediaImportPlan plan
        = MediaImportPlan::make(QFileInfo(line.folder).absoluteFilePath(), exhibits, line.file);
    QList<bool> ticks;
    // ticks is parallel to plan.rows(): entry i decides row i.
    for (const MediaImportPlan::Row &row : plan.rows())
        ticks.append(row.status == Status::Match
            || (row.status == Status::Conflict && line.replaceConflicts));
    // acceptedRows turns the ticks into row indices; the same list drives both the import and the
    // "imported" flags.
    const QList<int> accepted = MediaImport::acceptedRows(plan, ticks);

    MediaImport::Result result;
    QStringList failures;
    // In a dry run result stays default-constructed and failures stays empty, so no error is
    // reported and nothing is saved.
    if (!line.dryRun) {
        // The import runs inside saveAndWait on the stores it is handed; failures collects what
        // that call reports as strings.
        failures = project.saveAndWait([&](ProjectStores &stores) {
            result = MediaImport::run(plan, accepted, exhibits, stores.exhibits());
        });
    }
    if (line.json) {
        nlohmann::ordered_json json = tableJson(plan, accepted, s);
        json["dryRun"] = line.dryRun;
        // The import's own error wins over save failures, which are joined with newlines; with
        // neither error the field is an empty string.
        json["error"] = (result.error.isEmpty() && failures.isEmpty()
                ? QString()
                : (result.error.isEmpty() ? failures.join(u'\n') : result.error))
                            .toStdString();
        printJson(json);
    } else {
        printTable(plan, s);
    }
    // The table or JSON has already been printed, so the complaint on standard error follows it.
    if (!result.error.isEmpty() || !failures.isEmpty()) {
        complain(s.mediaImportFailed(result.error.isEmpty() ? failures.join(u'\n') : result.error));
        return kUsageOrFileError;
    }
    if (!line.json) {
        if (line.dryRun)
            printOut(QStringLiteral("Dry run: nothing was written."));
        else
            printOut(s.mediaImportDone(int(result.changes.size())));
        // The reminder about skipped conflicts appears only in text output.
        if (plan.count(Status::Conflict) > 0 && !line.replaceConflicts)
            printOut(QStringLiteral("Conflicts were left as they are; --replace-conflicts "
                                    "replaces them."));
    }
    return kSuccess;
}

} // namespace velko::cli
