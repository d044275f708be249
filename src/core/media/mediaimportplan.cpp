/*
 * Builds the plan in three passes over the folder's files. First, each file is parsed for kind,
 * number and language, and is then placed on one exhibit field or marked unmatched with a reason.
 * Next, files landing on the same field are all unmatched as SameField. Finally, each remaining
 * placed row is compared with the field's current value, given Match, Conflict or AlreadySet, and
 * given the stored path a copy would produce. Numbers are compared through
 * MediaNameMatcher::numberKey, both in the index built here and in placeRow.
 */
#include "mediaimportplan.h"

#include "core/l10n/s.h"
#include "core/models/fieldnames.h"
#include "core/models/localizednames.h"
#include "core/utils/contentlanguages.h"
#include "core/utils/paths.h"
#include "medianamematcher.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace velko {

namespace {

using Row = MediaImportPlan::Row;
using Status = MediaImportPlan::Status;
using Reason = MediaImportPlan::Reason;

void unmatched(Row &row, Reason reason)
{
    row.status = Status::Unmatched;
    row.reason = reason;
}

// Finds the exhibit and the field the row's file is for, or says why there is none.
void placeRow(Row &row, const QList<ConstructorPartialExhibitModel> &exhibits,
    const QHash<QString, QList<int>> &byNumber)
{
    if (!row.kind)
        return unmatched(row, Reason::NotMedia);
    // numberKey makes "12A " and "12a" one key; two exhibits sharing a key give two positions, and
    // the file is refused rather than given to either.
    const QList<int> positions = byNumber.value(MediaNameMatcher::numberKey(row.number));
    if (positions.isEmpty())
        return unmatched(row, Reason::NoSuchNumber);
    if (positions.size() > 1)
        return unmatched(row, Reason::SharedNumber);
    // The position is kept from here on, even when a language check below refuses the row, so the
    // table can still show the exhibit the file was read as.
    row.position = positions.constFirst();
    const ConstructorPartialExhibitModel &exhibit = exhibits.at(row.position);
    if (*row.kind == MediaCopy::Kind::Picture) {
        if (!row.language.isEmpty())
            return unmatched(row, Reason::PictureWithLanguage);
        row.field = fieldnames::kExhibitPhoto;
        return;
    }
    // For example, "12a.mp3" for an exhibit localized only in lv becomes lv; for an exhibit in lv
    // and ru it is LanguageNeeded.
    if (row.language.isEmpty()) {
        if (exhibit.localizations().size() != 1)
            return unmatched(row, Reason::LanguageNeeded);
        row.language = exhibit.localizations().constFirst();
    } else if (!contentLanguageTags().contains(row.language)) {
        return unmatched(row, Reason::UnknownLanguage);
    } else if (!exhibit.localizations().contains(row.language)) {
        return unmatched(row, Reason::LanguageMissing);
    }
    row.field = getExhibitAudioPathNameLocalized(row.language);
}

} // namespace

MediaImportPlan MediaImportPlan::make(const QString &projectFolder,
    const QList<ConstructorPartialExhibitModel> &exhibits, const QString &sourceFolder)
{
    MediaImportPlan plan;
    plan.m_projectFolder = projectFolder;
    plan.m_sourceFolder = sourceFolder;

    QHash<QString, QList<int>> byNumber;
    QStringList numbers;
    for (int position = 0; position < exhibits.size(); ++position) {
        const QString number
            = exhibits.at(position).formFields().value(fieldnames::kExhibitNumber).text();
        // Exhibits with a blank number enter neither the index nor the matcher, so no file can be
        // placed on them.
        if (number.trimmed().isEmpty())
            continue;
        byNumber[MediaNameMatcher::numberKey(number)].append(position);
        numbers.append(number);
    }
    const MediaNameMatcher matcher(numbers);

    // QDir::Files lists regular files directly in the folder (hidden ones are excluded without
    // QDir::Hidden), sorted by name ignoring case; this order becomes the row order.
    const QFileInfoList files
        = QDir(sourceFolder).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    QHash<QPair<int, QString>, QList<qsizetype>> byField;
    for (const QFileInfo &file : files) {
        Row row;
        row.fileName = file.fileName();
        row.sourcePath = file.absoluteFilePath();
        const MediaNameMatcher::Parsed parsed = matcher.parse(row.fileName);
        row.kind = parsed.kind;
        row.number = parsed.number;
        row.language = parsed.language.value_or(QString());
        placeRow(row, exhibits, byNumber);
        // Only placed rows are grouped by exhibit and field; the recorded index is the row's place
        // in m_rows, taken before the append.
        if (!row.field.isEmpty())
            byField[{row.position, row.field}].append(plan.m_rows.size());
        plan.m_rows.append(row);
    }

    // Two files for one field: neither is taken, since only the author knows which is meant.
    for (const QList<qsizetype> &sharing : std::as_const(byField)) {
        if (sharing.size() < 2)
            continue;
        // Each row of a group names one other: the first names the second, and every other row
        // names the first. For files a, b and c on one field, a gets b, while b and c get a.
        for (const qsizetype index : sharing) {
            Row &row = plan.m_rows[index];
            row.status = Status::Unmatched;
            row.reason = Reason::SameField;
            row.otherFile = plan.m_rows.at(sharing.at(index == sharing.first() ? 1 : 0)).fileName;
        }
    }

    QStringList reserved;
    for (Row &row : plan.m_rows) {
        // Rows with any reason are skipped, including SameField rows that kept their field, so
        // they stay Unmatched with no stored path.
        if (row.reason != Reason::None || row.field.isEmpty())
            continue;
        row.currentValue = exhibits.at(row.position).formFields().value(row.field).text();
        if (!row.currentValue.isEmpty()) {
            const QString current = fullAssetPath(projectFolder, row.currentValue);
            // AlreadySet needs the current value to resolve to an existing file with identical
            // content; a value naming a missing file makes the row a Conflict.
            if (QFileInfo(current).isFile() && MediaCopy::sameContent(row.sourcePath, current)) {
                row.status = Status::AlreadySet;
                row.storedPath = row.currentValue;
                continue;
            }
        }
        row.status = row.currentValue.isEmpty() ? Status::Match : Status::Conflict;
        // Each planned path is added to reserved and passed to later rows, so two files that would
        // copy to one name are planned apart.
        row.storedPath
            = MediaCopy::plan(projectFolder, row.sourcePath, *row.kind, reserved).storedPath;
        reserved.append(row.storedPath);
    }
    return plan;
}

qsizetype MediaImportPlan::count(Status status) const
{
    return std::count_if(
        m_rows.cbegin(), m_rows.cend(), [status](const Row &row) { return row.status == status; });
}

QString MediaImportPlan::statusText(const Row &row, const S &s)
{
    switch (row.status) {
    case Status::Match:
        return s.mediaImportMatch();
    case Status::Conflict:
        return s.mediaImportConflict(row.currentValue);
    case Status::AlreadySet:
        return s.mediaImportAlreadySet();
    case Status::Unmatched:
        break;
    }
    QString reason;
    switch (row.reason) {
    // None shares the not-media text, so every Unmatched row gets a reason line.
    case Reason::None:
    case Reason::NotMedia:
        reason = s.mediaImportNotMedia();
        break;
    case Reason::NoSuchNumber:
        reason = s.mediaImportNoSuchNumber(row.number);
        break;
    case Reason::SharedNumber:
        reason = s.mediaImportSharedNumber(row.number);
        break;
    case Reason::UnknownLanguage:
        reason = s.mediaImportUnknownLanguage(row.language);
        break;
    case Reason::LanguageMissing:
        reason = s.mediaImportLanguageMissing(row.number, row.language);
        break;
    case Reason::LanguageNeeded:
        reason = s.mediaImportLanguageNeeded(row.number);
        break;
    case Reason::PictureWithLanguage:
        reason = s.mediaImportPictureWithLanguage();
        break;
    case Reason::SameField:
        reason = s.mediaImportSameField(row.otherFile);
        break;
    }
    return s.mediaImportUnmatched(reason);
}

QString MediaImportPlan::fieldText(const Row &row, const S &s)
{
    if (row.field.isEmpty())
        return {};
    if (row.field == fieldnames::kExhibitPhoto)
        return s.mediaImportPhoto();
    // Any field other than the photo is an audio field, labeled with the row's language; placeRow
    // fills that language in even for a recording named without one.
    return s.mediaImportAudio(row.language);
}

} // namespace velko
