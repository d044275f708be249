#pragma once

#include "translationunit.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace velko {

// Writes translation units as CSV for museums that translate in a spreadsheet: UTF-8 with a byte
// order mark (so spreadsheets take it as UTF-8), RFC 4180 quoting, CRLF between rows. Columns:
// "id", "field", "en" (the source), the target language's tag, "note".
class CsvTranslationWriter
{
public:
    static QByteArray write(const QList<TranslationUnit> &units, const QString &targetLanguage);
};

} // namespace velko
