#pragma once

#include "translationfile.h"

#include <QByteArray>

#include <variant>

namespace velko {

// Reads an XLIFF 1.2 file back, safely: a file with a document type declaration (DTD) or an
// entity reference is refused outright, so neither external entities nor entity expansion
// ("billion laughs") can happen; file size, text lengths and unit count are bounded. Texts with
// inline markup are refused rather than flattened. Every refusal names its line and column.
class XliffReader
{
public:
    static std::variant<TranslationFile, TranslationFileError> read(const QByteArray &bytes);
};

} // namespace velko
