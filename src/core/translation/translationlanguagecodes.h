#pragma once

#include <QString>

namespace velko {

// Translation tools expect ISO 639 language codes, while several content-language tags are
// country codes ("ee" for Estonian, "se" for Swedish, "ua" for Ukrainian...).

// The ISO 639-1 code of a content-language tag ("ee" → "et"); the tag itself when it already
// is one.
QString isoLanguageCode(const QString &tag);
// The content-language tag a file's language names: an ISO code or a tag, any case, with or
// without a region ("et-EE", "lv_LV", "ee"); the empty text when it names none.
QString contentTagFromLanguageCode(const QString &code);

} // namespace velko
