#pragma once

#include "translationfile.h"

#include <QByteArray>

#include <variant>

namespace velko {

// Reads a translation CSV back (RFC 4180, UTF-8, with or without a byte order mark): the header
// names the columns "id", "en" and one content-language tag, the target; other columns are
// ignored, apart from "exported", the translation the file was made with. Sizes are bounded as for
// XLIFF; every refusal names its line and column.
class CsvTranslationReader
{
public:
    static std::variant<TranslationFile, TranslationFileError> read(const QByteArray &bytes);
};

} // namespace velko
