#pragma once

#include "translationfile.h"

#include <QByteArray>

#include <variant>

namespace velko {

// Reads a translation CSV back (RFC 4180, UTF-8, with or without a byte order mark), separated
// by commas, semicolons or tabs as its header line shows: the header names the columns "id",
// "en" and one content-language tag, the target; other columns are ignored, apart from
// "exported", the translation the file was made with. Sizes are bounded as for XLIFF, and fields
// per row and in all; every refusal names its line and column, and a file in another encoding is
// told how to be saved as UTF-8.
class CsvTranslationReader
{
public:
    static std::variant<TranslationFile, TranslationFileError> read(const QByteArray &bytes);
};

} // namespace velko
