/*
 * Builds the CSV as one QString, the header row and then one row per unit, and encodes it as UTF-8
 * once, behind a byte order mark.
 */
#include "csvtranslationwriter.h"

namespace velko {

namespace {

QString csvQuoted(const QString &text)
{
    // Every field is quoted, with inner quotes doubled, so separators and line breaks inside a
    // text need no other handling.
    return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QStringLiteral("\"\""))
        + QLatin1Char('"');
}

QString row(const QStringList &fields)
{
    QStringList cells;
    for (const QString &field : fields)
        cells.append(csvQuoted(field));
    return cells.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

} // namespace

QByteArray CsvTranslationWriter::write(
    const QList<TranslationUnit> &units, const QString &targetLanguage, bool fillWithSource)
{
    QString text = row({QStringLiteral("id"), QStringLiteral("field"), QStringLiteral("en"),
        targetLanguage, QStringLiteral("note"), kBaseColumn});
    for (const TranslationUnit &unit : units) {
        // "exported" keeps the real target: with fillWithSource and an empty target, source "Hall"
        // fills the target column while "exported" stays empty.
        const QString target = unit.target.isEmpty() && fillWithSource ? unit.source : unit.target;
        text += row({unit.id, unit.field, unit.source, target, unit.note, unit.target});
    }
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace velko
