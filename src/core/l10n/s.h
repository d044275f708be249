#pragma once

#include "core/utils/applocale.h"

#include <QLocale>
#include <QString>

namespace velko {

// The interface texts. Every accessor looks its message up anew in the current locale's
// catalogue, so one S answers in the new language right after load(). The text passed to
// lookup() is the English default, used when the current catalogue lacks the key.
class S
{
public:
    // Registers the catalogue of the named locale ("en", "lv", "ru", with or without a country
    // part). Answers false, changing nothing, for any other language.
    static bool initializeMessages(const QString &localeName);
    // Makes the locale current (loading its catalogue when it is supported) and returns an S.
    static S load(const QLocale &locale);
    static S load(const AppLocale &locale) { return load(locale.name()); }
    static S load(const QString &localeName);
    // The canonical name of the current locale, e.g. "en", "lv" or "en_US".
    static QString currentLocale();
    // Canonical form of a locale name: lowercase language, uppercase country, underscore between.
    static QString canonicalizedLocale(const QString &name);
    // Every key of the catalogue of a supported language ("en", "lv", "ru"), for checks.
    static QStringList catalogueKeys(const QString &language);

    // One accessor per key of en.json, named after it ("delete" is delete_()), made at build
    // time by cmake/messageaccessors.cmake; arguments.json gives the arguments of the texts with
    // placeholders, argument i filling {i}.
#include "core/l10n/s_accessors.inc"

private:
    static QString lookup(QStringView key, const QString &englishDefault);
    static QString format(const QString &pattern, const QStringList &arguments);
};

} // namespace velko
