#pragma once

#include "applocale.h"

#include <QString>
#include <QStringList>

namespace velko {

// The language every item begins with and keeps, and the one every per-language lookup of a
// publication falls back to.
inline const QString kBaseLanguage = QStringLiteral("en");

// The 22 content-language tags in the order the language dialog offers them. Several are country
// codes, because the same tag names the flag shown for it.
const QStringList &contentLanguageTags();

// The tag's position in contentLanguageTags(), or -1; no allocation, no lock, so that naming a
// field by its language costs little however often it is asked.
qsizetype contentLanguageIndex(QStringView tag);

// The tag's name in its own language, or the empty text for an unknown tag.
QString getLanguageFromTag(const QString &tag);

// The flag code of a tag: "gb" for "en", the tag itself otherwise.
QString getFlagTag(const QString &tag);

// A locale whose language is the part of the tag before the first underscore.
AppLocale parseLocaleFromTag(const QString &tag);

// The language code of a locale, e.g. "lv".
inline QString languageTagOf(const AppLocale &locale)
{
    return locale.languageCode();
}

// The interface languages, in order.
const QStringList &supportedInterfaceLanguages();

} // namespace velko
