#include "csvtranslationwriter.h"

namespace velko {

namespace {

QString csvQuoted(const QString &text)
{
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
    const QList<TranslationUnit> &units, const QString &targetLanguage)
{
    QString text = row({QStringLiteral("id"), QStringLiteral("field"), QStringLiteral("en"),
        targetLanguage, QStringLiteral("note")});
    for (const TranslationUnit &unit : units)
        text += row({unit.id, unit.field, unit.source, unit.target, unit.note});
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace velko
