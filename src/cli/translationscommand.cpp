/*
 * Implements the translations commands of the command-line tool: a matrix of how far each item is
 * translated into each content language (as a text table or JSON), export of one language's texts
 * to CSV or XLIFF, and import of a translated file back into the project. Every path first reads
 * the project's documents through readDocuments and builds a TranslationInventory from them.
 * Matrix and export only read. Import builds a TranslationImportPlan, prints every change, applies
 * the accepted ones and saves them unless the run is dry. runTranslations picks the path from the
 * command text, with the matrix as the fallback.
 */
#include "cliproject.h"
#include "clioutput.h"
#include "commands.h"

#include "core/documents/documentreaderror.h"
#include "core/l10n/s.h"
#include "core/models/fieldnames.h"
#include "core/translation/translationfileformat.h"
#include "core/translation/translationimportplan.h"
#include "core/translation/translationinventory.h"
#include "core/translation/translationmatrix.h"
#include "core/utils/contentlanguages.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include <optional>

namespace velko::cli {

namespace {

// Gives the words used for each status in the JSON output; a value outside the enum yields an
// empty string.
QString statusName(TranslationStatus status)
{
    switch (status) {
    case TranslationStatus::complete:
        return QStringLiteral("complete");
    case TranslationStatus::partly:
        return QStringLiteral("partly");
    case TranslationStatus::missing:
        return QStringLiteral("missing");
    }
    return {};
}

// Gives the marks of the text table, which match the legend lines printed under it; a value
// outside the enum prints as a blank.
QChar statusMark(TranslationStatus status)
{
    switch (status) {
    case TranslationStatus::complete:
        return QLatin1Char('#');
    case TranslationStatus::partly:
        return QLatin1Char('+');
    case TranslationStatus::missing:
        return QLatin1Char('.');
    }
    return QLatin1Char(' ');
}

QString kindName(TranslatableItemKind kind)
{
    switch (kind) {
    case TranslatableItemKind::museum:
        return QStringLiteral("museum");
    case TranslatableItemKind::excursion:
        return QStringLiteral("excursion");
    case TranslatableItemKind::exhibit:
        return QStringLiteral("exhibit");
    case TranslatableItemKind::module:
        return QStringLiteral("module");
    case TranslatableItemKind::route:
        return QStringLiteral("route");
    }
    return {};
}

// The row's name as the editors show it: the list name, or the kind of module.
QString itemLabel(const TranslatableItem &item)
{
    // An empty name shows as "(no name)" so no row label is blank. Module rows use the module's
    // kind instead of the name and are indented two spaces.
    const QString name = item.name.isEmpty() ? QStringLiteral("(no name)") : item.name;
    switch (item.kind) {
    case TranslatableItemKind::museum:
        return QStringLiteral("Museum: ") + name;
    case TranslatableItemKind::excursion:
        return QStringLiteral("Excursion: ") + name;
    case TranslatableItemKind::exhibit:
        return QStringLiteral("Exhibit: ") + name;
    case TranslatableItemKind::module:
        return QStringLiteral("  ") + additionalModuleKindName(item.moduleKind)
            + QStringLiteral(" module");
    case TranslatableItemKind::route:
        return QStringLiteral("Route: ") + name;
    }
    return name;
}

// Checking the folder first turns a wrong path into a plain message instead of a read error. A
// DocumentReadError during reading is reported and becomes nullopt, which every caller maps to
// kUsageOrFileError. Other exceptions pass through.
std::optional<TranslationDocuments> readDocuments(CliProject &project)
{
    if (!QFileInfo(project.folder()).isDir()) {
        complain(QStringLiteral("%1 is not a folder").arg(project.folder()));
        return std::nullopt;
    }
    try {
        return TranslationDocuments::read(project.translationStores(), project.folder());
    } catch (const DocumentReadError &error) {
        complain(QString::fromStdString(error.what()));
        return std::nullopt;
    }
}

int runMatrix(const CommandLine &line)
{
    CliProject project(line.folder);
    const auto documents = readDocuments(project);
    if (!documents)
        return kUsageOrFileError;
    const TranslationMatrix matrix
        = TranslationMatrix::fromInventory(TranslationInventory::fromDocuments(*documents));

    // In the JSON form, each language entry carries its three counts, and each item maps every
    // language tag to its status word.
    if (line.json) {
        nlohmann::ordered_json json;
        auto languages = nlohmann::ordered_json::array();
        for (qsizetype c = 0; c < matrix.languages().size(); ++c) {
            // counts() is indexed in step with languages(): entry c belongs to tag c.
            const TranslationColumnCounts &counts = matrix.counts().at(c);
            languages.push_back({{"language", matrix.languages().at(c).toStdString()},
                {"complete", counts.complete}, {"partly", counts.partly},
                {"missing", counts.missing}});
        }
        json["languages"] = languages;
        auto rows = nlohmann::ordered_json::array();
        for (const TranslationMatrixRow &row : matrix.rows()) {
            nlohmann::ordered_json cells;
            for (qsizetype c = 0; c < row.cells.size(); ++c)
                cells[matrix.languages().at(c).toStdString()]
                    = statusName(row.cells.at(c)).toStdString();
            nlohmann::ordered_json entry{{"id", row.item.id.toStdString()},
                {"kind", kindName(row.item.kind).toStdString()},
                {"name", row.item.name.toStdString()}};
            // Only module rows get the "module" key, since only they have a module kind.
            if (row.item.kind == TranslatableItemKind::module)
                entry["module"] = additionalModuleKindName(row.item.moduleKind).toStdString();
            entry["languages"] = cells;
            rows.push_back(entry);
        }
        json["items"] = rows;
        printJson(json);
        return kSuccess;
    }

    // The label column is as wide as the longest label, but at least 4 and at most 40; longer
    // labels are cut to fit. With labels of 12 and 55 characters it becomes 40, and the
    // 55-character label loses its last 15.
    int width = 4;
    for (const TranslationMatrixRow &row : matrix.rows())
        width = std::max(width, int(itemLabel(row.item).size()));
    width = std::min(width, 40);
    // Each language's column is as wide as its tag or its largest count, and a blank.
    QList<int> columns;
    for (qsizetype c = 0; c < matrix.languages().size(); ++c) {
        const TranslationColumnCounts &counts = matrix.counts().at(c);
        const int largest = std::max({counts.complete, counts.partly, counts.missing});
        // Example: tag "fr" with a largest count of 1500 gives max(2, 4) + 1 = 5; tag "de" with a
        // largest count of 7 gives max(2, 1) + 1 = 3, raised to the minimum of 4.
        columns.append(std::max(4,
            int(std::max(matrix.languages().at(c).size(), QString::number(largest).size())) + 1));
    }
    // The header starts with width + 2 blanks so the tags line up over the cells, after the label
    // and a two-space gap.
    QString header = QString().leftJustified(width + 2);
    for (qsizetype c = 0; c < matrix.languages().size(); ++c)
        header += matrix.languages().at(c).leftJustified(columns.at(c));
    // Trailing blanks are cut so that no printed line ends in spaces.
    while (header.endsWith(QLatin1Char(' ')))
        header.chop(1);
    printOut(matrix.languages().isEmpty() ? QStringLiteral("(no content languages)") : header);
    for (const TranslationMatrixRow &row : matrix.rows()) {
        QString text = itemLabel(row.item).left(width).leftJustified(width + 2);
        for (qsizetype c = 0; c < row.cells.size(); ++c)
            text += QString(statusMark(row.cells.at(c))).leftJustified(columns.value(c, 4));
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        printOut(text);
    }
    // The pointer to member chooses which of the three counts the line shows, so one lambda prints
    // all three total lines. trimmed() drops the trailing blanks.
    const auto countLine = [&](const QString &label, int TranslationColumnCounts::*member) {
        QString text = label.leftJustified(width + 2);
        for (qsizetype c = 0; c < matrix.counts().size(); ++c)
            text += QString::number(matrix.counts().at(c).*member).leftJustified(columns.at(c));
        printOut(text.trimmed());
    };
    // A blank line separates the item rows from the totals.
    printOut(QString());
    countLine(QStringLiteral("# complete"), &TranslationColumnCounts::complete);
    countLine(QStringLiteral("+ partly"), &TranslationColumnCounts::partly);
    countLine(QStringLiteral(". missing"), &TranslationColumnCounts::missing);
    return kSuccess;
}

int runExport(const CommandLine &line)
{
    // The language is checked before the project is read, so a bad --to fails at once. The message
    // lists the allowed tags after the first one.
    if (!contentLanguageTags().contains(line.to) || line.to == u"en") {
        complain(QStringLiteral("--to must name a content language other than en (%1)")
                     .arg(contentLanguageTags().mid(1).join(QStringLiteral(", "))));
        return kUsageOrFileError;
    }
    CliProject project(line.folder);
    const auto documents = readDocuments(project);
    if (!documents)
        return kUsageOrFileError;
    // Any --format other than "csv" gives XLIFF.
    const TranslationFileFormat format
        = line.format == u"csv" ? TranslationFileFormat::csv : TranslationFileFormat::xliff;
    const QList<TranslationUnit> units
        = TranslationInventory::fromDocuments(*documents).units(line.to);
    QString writeError;
    // Failure is reported only through writeError; when it is set, the bytes are discarded and
    // nothing is written.
    const QByteArray bytes
        = writeTranslationFile(units, line.to, format, &writeError, line.fillWithSource);
    if (!writeError.isEmpty()) {
        complain(writeError);
        return kUsageOrFileError;
    }
    // Without --output the file goes to standard output. Otherwise it is written through the
    // project, and the count of texts goes through printError.
    if (line.output.isEmpty()) {
        writeOut(bytes);
    } else {
        if (!project.writeOutputFile(line.output, bytes))
            return kUsageOrFileError;
        printError(QStringLiteral("%1 texts written to %2").arg(units.size()).arg(line.output));
    }
    return kSuccess;
}

QString shortened(const QString &text)
{
    // Newlines become " / " so each text fits on one report line. Texts longer than 60 characters
    // are cut to 59 plus an ellipsis, so a 75-character text prints as 60 characters.
    QString oneLine = text;
    oneLine.replace(QLatin1Char('\n'), QStringLiteral(" / "));
    return oneLine.size() > 60 ? oneLine.left(59) + QChar(0x2026) : oneLine;
}

// True when saving the museum would move its key out of museum.json into a keyring that
// cannot be reached, which would lose the key.
bool museumKeyAtRisk(const CliProject &project, const QString &keyringError)
{
    // With no keyring error, the keyring can be reached and the key cannot be lost.
    if (keyringError.isEmpty())
        return false;
    // The first of the project's document paths is read as the museum.
    QFile file(project.documentPaths().constFirst());
    // An unreadable or unparsable file counts as no risk here, which leaves the refusal to the key
    // being present.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    try {
        // Risk exists only when the file's form fields hold a non-empty museum key.
        return ConstructorPartialMuseumModel::fromJson(file.readAll())
            .formFields()
            .containsNonEmpty(fieldnames::kMuseumKey);
    } catch (const DocumentReadError &) {
        return false;
    }
}

// Why saving these changes must not start, checked alike by the import and its dry run.
std::optional<QString> refusalBeforeSaving(
    const CliProject &project, TranslationDocuments::Changed changed)
{
    // Only a change to the museum document can move the key, so other changes are never refused
    // here.
    if (changed.museum && museumKeyAtRisk(project, project.keyringError()))
        return QStringLiteral("saving the museum would move its key from museum.json into the "
                              "system keyring, which cannot be reached (%1); nothing was changed")
            .arg(project.keyringError());
    return std::nullopt;
}

int runImport(const CommandLine &line)
{
    CliProject project(line.folder);
    const auto documents = readDocuments(project);
    if (!documents)
        return kUsageOrFileError;
    // The result holds either a TranslationFileError or the parsed TranslationFile.
    const auto read = readTranslationFile(line.file);
    if (const auto *error = std::get_if<TranslationFileError>(&read)) {
        complain(error->describe(line.file));
        return kUsageOrFileError;
    }
    const TranslationInventory inventory = TranslationInventory::fromDocuments(*documents);
    const TranslationImportPlan plan
        = TranslationImportPlan::make(inventory, std::get<TranslationFile>(read));
    // When no unit of the file matches the project, the import stops before printing anything
    // else. The message quotes the first unknown id.
    if (plan.namesNothing()) {
        complain(QStringLiteral("%1: no unit of the file names a text of this project (first: "
                                "\"%2\"); nothing was changed")
                     .arg(line.file, plan.unknownIds.constFirst()));
        return kUsageOrFileError;
    }

    // accepted collects the ids of source-changed and conflicting units that the flags allow; held
    // counts those left out. Added and changed units are never put into accepted.
    QSet<QString> accepted;
    int held = 0;
    for (const TranslationChange &change : plan.changes) {
        QString label;
        switch (change.kind) {
        case TranslationChangeKind::added:
            label = QStringLiteral("added");
            break;
        case TranslationChangeKind::changed:
            label = QStringLiteral("changed");
            break;
        case TranslationChangeKind::sourceChanged:
        case TranslationChangeKind::conflict: {
            const bool source = change.kind == TranslationChangeKind::sourceChanged;
            // Each kind has its own flag: --accept-changed-source style for a changed English
            // text, and the conflicts flag for edits on both sides.
            const bool take = source ? line.acceptChangedSource : line.acceptConflicts;
            if (take)
                accepted.insert(change.unit.id);
            else
                ++held;
            label = (source ? QStringLiteral("source changed") : QStringLiteral("both changed"))
                + (take ? QStringLiteral(", accepted") : QStringLiteral(", held back"));
            break;
        }
        }
        // Labels are padded to 25 characters so that the ids line up in one column.
        printOut(QStringLiteral("%1  %2").arg(label.leftJustified(25), change.unit.id));
        if (change.kind == TranslationChangeKind::changed)
            printOut(QStringLiteral("    was: ") + shortened(change.unit.target));
        if (change.kind == TranslationChangeKind::conflict) {
            // An empty base prints as "(not in the file)" rather than as an empty value.
            printOut(QStringLiteral("    exported: ")
                + (change.base.isEmpty() ? QStringLiteral("(not in the file)")
                                         : shortened(change.base)));
            printOut(QStringLiteral("    project now: ") + shortened(change.unit.target));
        }
        if (change.kind == TranslationChangeKind::sourceChanged) {
            printOut(QStringLiteral("    English then: ") + shortened(change.exportedSource));
            printOut(QStringLiteral("    English now:  ") + shortened(change.unit.source));
        }
        // Every change ends with the new text, labelled with the plan's language tag.
        printOut(QStringLiteral("    %1: %2").arg(plan.language, shortened(change.newTarget)));
    }
    // The unit id of a revealed text is built from its item id and field, in the form the file
    // uses.
    for (const TranslationStoredText &stored : plan.revealed)
        printOut(QStringLiteral("%1  %2\n    %3: %4")
                     .arg(QStringLiteral("stored, will appear").leftJustified(25),
                         TranslationInventory::unitId(stored.itemId, stored.field), plan.language,
                         shortened(stored.text)));
    for (const QString &id : plan.unknownIds)
        printOut(
            QStringLiteral("%1  %2").arg(QStringLiteral("unknown, ignored").leftJustified(25), id));
    // The summary line shows the count of each kind, how many were held back, the unknown ids, and
    // how many texts were already up to date.
    printOut(QStringLiteral("%1 added, %2 changed, %3 with a changed English text, %4 changed on "
                            "both sides (%5 held back), %6 unknown, %7 already up to date")
                 .arg(plan.count(TranslationChangeKind::added))
                 .arg(plan.count(TranslationChangeKind::changed))
                 .arg(plan.count(TranslationChangeKind::sourceChanged))
                 .arg(plan.count(TranslationChangeKind::conflict))
                 .arg(held)
                 .arg(plan.unknownIds.size())
                 .arg(plan.unchanged));

    // The plan is applied in memory first. changedFrom then tells which documents differ, and only
    // those are checked and saved.
    const TranslationDocuments applied = plan.applyTo(*documents, inventory, accepted);
    const TranslationDocuments::Changed changed = applied.changedFrom(*documents);
    // A dry run checks as the real one does, so that it foretells a refusal.
    if (const std::optional<QString> refusal = refusalBeforeSaving(project, changed)) {
        complain(*refusal);
        if (line.dryRun)
            printOut(QStringLiteral("Dry run: the import would be refused; nothing was written."));
        return kUsageOrFileError;
    }
    if (line.dryRun) {
        printOut(QStringLiteral("Dry run: nothing was written."));
    } else if (changed.any()) {
        const QStringList failures = project.saveTranslated(applied, changed);
        if (!failures.isEmpty()) {
            for (const QString &failure : failures)
                complain(failure);
            return kUsageOrFileError;
        }
        printOut(QStringLiteral("Saved."));
    }
    // Held-back or unknown units give kProblems even when the save succeeded, so scripts can tell
    // a partial import from a full one.
    return held > 0 || !plan.unknownIds.isEmpty() ? kProblems : kSuccess;
}

} // namespace

int runTranslations(const CommandLine &line)
{
    // Any command other than export or import shows the matrix.
    if (line.command == u"translations export")
        return runExport(line);
    if (line.command == u"translations import")
        return runImport(line);
    return runMatrix(line);
}

} // namespace velko::cli
