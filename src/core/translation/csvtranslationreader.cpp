/*
 * Turns the bytes of a translation CSV into a TranslationFile, or a TranslationFileError with a
 * line and column. read() checks the size, drops a byte order mark and validates UTF-8 first, so
 * the later stages work only on checked text. separatorOf() picks the separator from the header
 * line, and splitRecords() cuts the text into records that keep their starting lines. read() then
 * finds the columns by header name and makes a unit of each further row. Every stage stops at its
 * first error.
 */
#include "csvtranslationreader.h"

#include "csvtranslationwriter.h"

#include "core/utils/contentlanguages.h"

#include <QByteArrayView>
#include <QSet>

#include <optional>
#include <utility>

namespace velko {

namespace {

namespace limits = translationfilelimits;

// A translation file has a handful of columns; the bounds keep a file of separators from
// becoming millions of empty cells, each far larger in memory than its one byte in the file.
constexpr qsizetype kMaxFieldsPerRow = 64;
// On average eight fields for each of the most rows a file may hold, counted over the whole file.
constexpr qsizetype kMaxCells = 8 * limits::kMaxUnits;

QString notUtf8Message()
{
    return QStringLiteral(
        "the file is not UTF-8 text; it was probably saved in a Windows code page. Save it again "
        "as UTF-8 CSV: in LibreOffice Calc, File > Save As, type \"Text CSV\", tick \"Edit "
        "filter settings\" and choose the character set \"Unicode (UTF-8)\"; in Excel, Save As "
        "\"CSV UTF-8 (Comma delimited)\"");
}

// One parsed row; line is where it starts, which differs from where it ends when a quoted field
// holds line breaks.
struct Record
{
    QStringList fields;
    qint64 line = 1;
};

// The position of the first byte that does not begin a well-formed UTF-8 sequence (overlong
// forms, surrogates and code points beyond U+10FFFF included), or -1.
qsizetype firstNonUtf8(QByteArrayView bytes)
{
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        const uchar lead = uchar(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        qsizetype length = 0;
        uchar low = 0x80;
        uchar high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // The second byte's range rules out what the lead alone cannot: after E0 it must be at
            // least A0 (else overlong), after ED at most 9F (else a surrogate). For ED A0 80 the
            // second byte A0 exceeds 9F, so the position of ED is returned.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            // After F0 the second byte must be at least 90 (else overlong), after F4 at most 8F,
            // which keeps code points at or below U+10FFFF; leads C0, C1, F5 and above and stray
            // continuation bytes fall to the else branch.
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return i;
        }
        // The length test comes first, so a sequence cut off at the end is refused before any byte
        // past the end is read, and the loop below stays inside the text.
        if (i + length > size || uchar(bytes[i + 1]) < low || uchar(bytes[i + 1]) > high)
            return i;
        for (qsizetype k = 2; k < length; ++k) {
            if ((uchar(bytes[i + k]) & 0xC0) != 0x80)
                return i;
        }
        i += length;
    }
    return -1;
}

bool continuationByte(char c)
{
    return (uchar(c) & 0xC0) == 0x80;
}

// The separator of the header line: of comma, semicolon (spreadsheets where the comma is the
// decimal mark, as in Latvian and Russian settings) and tab, the one it holds most often
// outside quotes; the comma when it holds none.
char separatorOf(QByteArrayView bytes)
{
    // Only the header line is counted: the scan stops at the first line break outside quotes. A
    // doubled quote toggles twice and leaves the state as it was.
    qsizetype counts[3] = {0, 0, 0};
    const char candidates[3] = {',', ';', '\t'};
    bool inQuotes = false;
    for (const char c : bytes) {
        if (c == '"')
            inQuotes = !inQuotes;
        else if (!inQuotes && (c == '\r' || c == '\n'))
            break;
        else if (!inQuotes)
            for (int k = 0; k < 3; ++k)
                counts[k] += c == candidates[k];
    }
    int best = 0;
    for (int k = 1; k < 3; ++k) {
        // Strictly greater, so ties keep the earlier candidate, and a line with none of them gives
        // the comma; "id;en;lv" counts 0, 2, 0 and gives the semicolon.
        if (counts[k] > counts[best])
            best = k;
    }
    return candidates[best];
}

// Splits RFC 4180 text (UTF-8, already checked) into records; a quote inside an unquoted field
// or text after a closing quote is an error at its place. Columns count characters.
std::variant<QList<Record>, TranslationFileError> splitRecords(QByteArrayView text, char separator)
{
    QList<Record> records;
    Record record;
    QByteArray field;
    qint64 line = 1;
    // Counts characters, not bytes: continuation bytes are skipped, so a two-byte é advances it by
    // one.
    qint64 column = 0;
    qsizetype cells = 0;
    bool inQuotes = false;
    bool wasQuoted = false;
    bool recordStarted = false;
    // A field's bytes never exceed three per UTF-16 unit; its length is checked once decoded.
    const qsizetype maxFieldBytes = 3 * limits::kMaxTextLength;
    const auto tooLong = [](qint64 atLine, qint64 atColumn) {
        return TranslationFileError{
            QStringLiteral("a text is longer than %1 characters").arg(limits::kMaxTextLength),
            atLine, atColumn};
    };
    const auto endField = [&]() -> std::optional<TranslationFileError> {
        // Checked before appending, so a row may hold exactly kMaxFieldsPerRow fields and a
        // further field is refused.
        if (record.fields.size() == kMaxFieldsPerRow)
            return TranslationFileError{
                QStringLiteral("a row has more than %1 fields").arg(kMaxFieldsPerRow), line,
                column};
        if (++cells > kMaxCells)
            return TranslationFileError{
                QStringLiteral("the file holds more than %1 fields").arg(kMaxCells), line, column};
        record.fields.append(QString::fromUtf8(field));
        // The decoded length is the bound that counts; the byte bound only stops runaway fields
        // early.
        if (record.fields.constLast().size() > limits::kMaxTextLength)
            return tooLong(record.line, 1);
        field.clear();
        wasQuoted = false;
        return std::nullopt;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!continuationByte(c))
            ++column;
        if (!recordStarted) {
            // A record begins at its first byte, so a line that never starts adds no record; its
            // start line marks errors that concern a whole field.
            record = Record{{}, line};
            recordStarted = true;
        }
        if (inQuotes) {
            if (c == '"') {
                // Two quotes inside a quoted field make one literal quote; the second is consumed
                // here and given its own column, since the loop skips it.
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                    ++column;
                } else {
                    inQuotes = false;
                }
            } else {
                field += c;
                // A line break inside quotes belongs to the field, but line and column still
                // follow the file so that later errors point at the right place.
                if (c == '\n') {
                    ++line;
                    column = 0;
                }
            }
            if (field.size() > maxFieldBytes)
                return tooLong(record.line, 1);
            continue;
        }
        if (c == '"') {
            // A quote may open only a field that is still empty and not yet quoted; wasQuoted
            // stays set after the closing quote, so another quote there is refused.
            if (!field.isEmpty() || wasQuoted)
                return TranslationFileError{
                    QStringLiteral("a quote inside a field that does not start with one"), line,
                    column};
            inQuotes = true;
            wasQuoted = true;
        } else if (c == separator) {
            if (const auto error = endField())
                return *error;
        } else if (c == '\r' || c == '\n') {
            // CRLF counts as one line break; a lone CR or LF also ends the record.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            if (const auto error = endField())
                return *error;
            records.append(record);
            // The header row is counted with the others.
            if (records.size() > limits::kMaxUnits)
                return TranslationFileError{
                    QStringLiteral("the file holds more than %1 rows").arg(limits::kMaxUnits), line,
                    1};
            recordStarted = false;
            ++line;
            column = 0;
        } else {
            if (wasQuoted)
                return TranslationFileError{
                    QStringLiteral("text after the closing quote of a field"), line, column};
            field += c;
            if (field.size() > maxFieldBytes)
                return tooLong(line, column);
        }
    }
    // An unclosed quote is reported at the line where its record began.
    if (inQuotes)
        return TranslationFileError{
            QStringLiteral("the file ends inside a quoted field"), record.line, 1};
    // Text without a final line break still has its last record ended here; empty text gives no
    // records, which read() refuses.
    if (recordStarted) {
        if (const auto error = endField())
            return *error;
        records.append(record);
    }
    return records;
}

// Line and column (from 1, in characters) of a byte position of checked UTF-8 text before it.
std::pair<qint64, qint64> placeOf(QByteArrayView text, qsizetype position)
{
    const QByteArrayView before = text.first(position);
    const qsizetype lineStart = before.lastIndexOf('\n') + 1;
    qint64 column = 1;
    for (const char c : before.sliced(lineStart))
        column += !continuationByte(c);
    return {qint64(before.count('\n')) + 1, column};
}

} // namespace

std::variant<TranslationFile, TranslationFileError> CsvTranslationReader::read(
    const QByteArray &bytes)
{
    // Checked before any scan; whole-file errors carry line and column 0.
    if (bytes.size() > limits::kMaxFileBytes)
        return TranslationFileError{QStringLiteral("the file is larger than %1 MB")
                                        .arg(limits::kMaxFileBytes / (1024 * 1024)),
            0, 0};
    QByteArrayView text(bytes);
    // Dropping the byte order mark keeps it off the first header name; error places then count
    // from after it.
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    if (const qsizetype bad = firstNonUtf8(text); bad >= 0) {
        const auto [line, column] = placeOf(text, bad);
        return TranslationFileError{notUtf8Message(), line, column};
    }

    auto split = splitRecords(text, separatorOf(text));
    if (const auto *error = std::get_if<TranslationFileError>(&split))
        return *error;
    const QList<Record> records = std::get<QList<Record>>(split);
    if (records.isEmpty())
        return TranslationFileError{QStringLiteral("the file is empty"), 0, 0};

    const QStringList header = records.constFirst().fields;
    const qsizetype idColumn = header.indexOf(QStringLiteral("id"));
    const qsizetype sourceColumn = header.indexOf(QStringLiteral("en"));
    const qsizetype baseColumn = header.indexOf(CsvTranslationWriter::kBaseColumn);
    qsizetype targetColumn = -1;
    for (qsizetype c = 0; c < header.size(); ++c) {
        // Any header cell that is a content-language tag, other than the "en" column, is a
        // candidate target; a header naming two is refused rather than one being picked.
        if (c != sourceColumn && contentLanguageTags().contains(header.at(c))) {
            if (targetColumn >= 0)
                return TranslationFileError{
                    QStringLiteral("the header names two target languages (\"%1\" and \"%2\")")
                        .arg(header.at(targetColumn), header.at(c)),
                    1, 1};
            targetColumn = c;
        }
    }
    if (idColumn < 0 || sourceColumn < 0 || targetColumn < 0)
        return TranslationFileError{
            QStringLiteral("the first row must name the columns \"id\", "
                           "\"en\" and the target language's tag, separated by "
                           "commas, semicolons or tabs"),
            1, 1};

    TranslationFile file;
    file.targetLanguage = header.at(targetColumn);
    QSet<QString> ids;
    for (qsizetype r = 1; r < records.size(); ++r) {
        const Record &record = records.at(r);
        // A blank line splits into a single empty field.
        if (record.fields.size() == 1 && record.fields.constFirst().isEmpty())
            continue; // an empty line
        if (record.fields.size() != header.size())
            return TranslationFileError{QStringLiteral("this row has %1 columns, the header %2")
                                            .arg(record.fields.size())
                                            .arg(header.size()),
                record.line, 1};
        const QString id = record.fields.at(idColumn);
        if (id.isEmpty())
            return TranslationFileError{QStringLiteral("a row without an id"), record.line, 1};
        // A repeated id is refused at the line of its second appearance.
        if (ids.contains(id))
            return TranslationFileError{
                QStringLiteral("the unit \"%1\" appears twice").arg(id), record.line, 1};
        ids.insert(id);
        // Without an "exported" column each unit's base text is empty.
        file.units.append({id, record.fields.at(sourceColumn), record.fields.at(targetColumn),
            baseColumn < 0 ? QString() : record.fields.at(baseColumn)});
    }
    return file;
}

} // namespace velko
