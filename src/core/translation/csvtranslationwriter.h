#pragma once

#include "translationunit.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace velko {

// Writes translation units as CSV for museums that translate in a spreadsheet: UTF-8 with a byte
// order mark (so spreadsheets take it as UTF-8), RFC 4180 quoting, CRLF between rows. Columns:
// "id", "field", "en" (the source), the target language's tag, "note", and "exported": the
// translation as it was exported, which tells a text the translator changed from one the author
// changed since when the file comes back.
class CsvTranslationWriter
{
public:
    static inline const QString kBaseColumn = QStringLiteral("exported");

    // With fillWithSource, an untranslated unit's target column holds its English text, which
    // is taken back only once it differs.
    static QByteArray write(const QList<TranslationUnit> &units, const QString &targetLanguage,
        bool fillWithSource = false);
};

} // namespace velko
