#include "csvtranslationreader.h"

#include "csvtranslationwriter.h"

#include "utils/contentlanguages.h"

#include <QSet>
#include <QStringDecoder>

namespace velko {

namespace {

namespace limits = translationfilelimits;

struct Record
{
    QStringList fields;
    qint64 line = 1;
};

// Splits RFC 4180 text into records; a quote inside an unquoted field or text after a closing
// quote is an error at its place.
std::variant<QList<Record>, TranslationFileError> splitRecords(const QString &text)
{
    QList<Record> records;
    Record record;
    QString field;
    qint64 line = 1;
    qint64 column = 0;
    bool inQuotes = false;
    bool wasQuoted = false;
    bool recordStarted = false;
    const auto endField = [&] {
        record.fields.append(field);
        field.clear();
        wasQuoted = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        ++column;
        if (!recordStarted) {
            record = Record{{}, line};
            recordStarted = true;
        }
        if (inQuotes) {
            if (c == u'"') {
                if (i + 1 < text.size() && text.at(i + 1) == u'"') {
                    field += u'"';
                    ++i;
                    ++column;
                } else {
                    inQuotes = false;
                }
            } else {
                field += c;
                if (c == u'\n') {
                    ++line;
                    column = 0;
                }
            }
            if (field.size() > limits::kMaxTextLength)
                return TranslationFileError{QStringLiteral("a text is longer than %1 characters")
                                                .arg(limits::kMaxTextLength),
                    record.line, 1};
            continue;
        }
        if (c == u'"') {
            if (!field.isEmpty() || wasQuoted)
                return TranslationFileError{
                    QStringLiteral("a quote inside a field that does not start with one"), line,
                    column};
            inQuotes = true;
            wasQuoted = true;
        } else if (c == u',') {
            endField();
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            endField();
            records.append(record);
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
            if (field.size() > limits::kMaxTextLength)
                return TranslationFileError{QStringLiteral("a text is longer than %1 characters")
                                                .arg(limits::kMaxTextLength),
                    line, column};
        }
    }
    if (inQuotes)
        return TranslationFileError{
            QStringLiteral("the file ends inside a quoted field"), record.line, 1};
    if (recordStarted) {
        endField();
        records.append(record);
    }
    return records;
}

} // namespace

std::variant<TranslationFile, TranslationFileError> CsvTranslationReader::read(
    const QByteArray &bytes)
{
    if (bytes.size() > limits::kMaxFileBytes)
        return TranslationFileError{QStringLiteral("the file is larger than %1 MB")
                                        .arg(limits::kMaxFileBytes / (1024 * 1024)),
            0, 0};
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return TranslationFileError{QStringLiteral("the file is not UTF-8 text"), 0, 0};
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    auto split = splitRecords(text);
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
        return TranslationFileError{QStringLiteral("the first row must name the columns \"id\", "
                                                   "\"en\" and the target language's tag"),
            1, 1};

    TranslationFile file;
    file.targetLanguage = header.at(targetColumn);
    QSet<QString> ids;
    for (qsizetype r = 1; r < records.size(); ++r) {
        const Record &record = records.at(r);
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
        if (ids.contains(id))
            return TranslationFileError{
                QStringLiteral("the unit \"%1\" appears twice").arg(id), record.line, 1};
        ids.insert(id);
        file.units.append({id, record.fields.at(sourceColumn), record.fields.at(targetColumn),
            baseColumn < 0 ? QString() : record.fields.at(baseColumn)});
    }
    return file;
}

} // namespace velko
