#pragma once

#include "translationfile.h"

#include <QByteArray>

#include <variant>

namespace velko {

// Reads an XLIFF 1.2 file back, safely: a file with a document type declaration (DTD) or an
// entity reference is refused outright, so neither external entities nor entity expansion
// ("billion laughs") can happen; file size, nesting, text lengths and unit count are bounded.
// Segment markers (<mrk>) and groupings (<g>) give their text; other inline codes stand for
// something that is not text and are refused rather than dropped. Every refusal names its line
// and column.
class XliffReader
{
public:
    static std::variant<TranslationFile, TranslationFileError> read(const QByteArray &bytes);
};

} // namespace velko
