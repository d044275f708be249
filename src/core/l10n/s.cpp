/*
 * Holds one process-wide state: the catalogues read from the JSON resources, keyed by language,
 * and the current canonical locale. load canonicalizes a name, reads its language's catalogue when
 * that language is supported, and makes the name current. lookup then tries the full name, then
 * its language, then the English default. format fills the numbered placeholders.
 */
#include "s.h"

#include "core/utils/contentlanguages.h"

#include <QFile>
#include <QHash>
#include <QStringList>

#include <nlohmann/json.hpp>

namespace velko {

namespace {

using Catalogue = QHash<QString, QString>;

struct Lookup
{
    QHash<QString, Catalogue> catalogues; // by accepted locale name
    // Starts as "en" with no catalogue loaded, so until one is initialized every lookup returns
    // the English default.
    QString current = QStringLiteral("en");
};

Lookup &lookupState()
{
    static Lookup state;
    return state;
}

QString languagePart(const QString &name)
{
    // "en_US" gives "en". A name without an underscore is returned whole.
    const qsizetype cut = name.indexOf(QLatin1Char('_'));
    return cut < 0 ? name : name.left(cut);
}

Catalogue readCatalogue(const QString &language)
{
    QFile file(QStringLiteral(":/velko/l10n/%1.json").arg(language));
    // A missing resource gives an empty catalogue, which is still cached. Every lookup in that
    // language then falls back to English.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // nlohmann's parse and get throw on malformed JSON or a non-string value. This differs from
    // catalogueKeys, which parses without exceptions.
    const auto json = nlohmann::ordered_json::parse(bytes.constBegin(), bytes.constEnd());
    Catalogue catalogue;
    for (const auto &[key, value] : json.items())
        catalogue.insert(
            QString::fromStdString(key), QString::fromStdString(value.get<std::string>()));
    return catalogue;
}

} // namespace

QString S::canonicalizedLocale(const QString &name)
{
    QString normalized = name;
    // Only the first underscore splits the name: "en-us" becomes "en_US", "LV" becomes "lv", and
    // "zh_hant_tw" becomes "zh_HANT_TW".
    normalized.replace(QLatin1Char('-'), QLatin1Char('_'));
    const qsizetype cut = normalized.indexOf(QLatin1Char('_'));
    if (cut < 0)
        return normalized.toLower();
    return normalized.left(cut).toLower() + QLatin1Char('_') + normalized.mid(cut + 1).toUpper();
}

bool S::initializeMessages(const QString &localeName)
{
    const QString language = languagePart(localeName);
    // Only the language part is checked, and catalogues are keyed by it, so "en_US" and "en_GB"
    // share one catalogue.
    if (!supportedInterfaceLanguages().contains(language))
        return false;
    Lookup &state = lookupState();
    // Each catalogue is read once and reused on later calls.
    if (!state.catalogues.contains(language))
        state.catalogues.insert(language, readCatalogue(language));
    return true;
}

S S::load(const QLocale &locale)
{
    // QLocale has no "country present but empty"; AnyTerritory is that case.
    QString name = QLocale::languageToCode(locale.language());
    // The territory code is added only when the locale has one. A Latvian locale for Latvia gives
    // "lv_LV"; a language-only locale gives "lv".
    if (locale.territory() != QLocale::AnyTerritory)
        name += QLatin1Char('_') + QLocale::territoryToCode(locale.territory());
    return load(name);
}

S S::load(const QString &localeName)
{
    const QString canonical = canonicalizedLocale(localeName);
    // The result of initializeMessages is ignored. An unsupported locale still becomes current;
    // lookup then finds no catalogue and answers in English.
    initializeMessages(canonical);
    lookupState().current = canonical;
    return S();
}

QString S::currentLocale()
{
    return lookupState().current;
}

QStringList S::catalogueKeys(const QString &language)
{
    const auto json = [&] {
        QFile file(QStringLiteral(":/velko/l10n/%1.json").arg(language));
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        // With exceptions off, a parse error yields a discarded value, which is not an object. An
        // unreadable file therefore gives an empty list.
        return nlohmann::ordered_json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
    }();
    QStringList keys;
    if (json.is_object())
        for (const auto &item : json.items())
            keys << QString::fromStdString(item.key());
    return keys;
}

QString S::lookup(QStringView key, const QString &englishDefault)
{
    const Lookup &state = lookupState();
    // The full name is tried first, then its language. "lv_LV" is never a key, because catalogues
    // are stored by language, so the second lookup finds "lv".
    auto catalogue = state.catalogues.constFind(state.current);
    if (catalogue == state.catalogues.constEnd())
        catalogue = state.catalogues.constFind(languagePart(state.current));
    if (catalogue == state.catalogues.constEnd())
        return englishDefault;
    const auto entry = catalogue->constFind(key.toString());
    return entry == catalogue->constEnd() ? englishDefault : *entry;
}

QString S::format(const QString &pattern, const QStringList &arguments)
{
    // Placeholders are {0}, {1}: inserted in one pass so an argument's text is never re-read.
    QString out;
    out.reserve(pattern.size() + 16);
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        // Only one-digit placeholders, {0} to {9}, are recognized. A placeholder whose index has
        // no argument, such as {3} with two arguments, is copied as it stands.
        if (pattern[i] == QLatin1Char('{') && i + 2 < pattern.size()
            && pattern[i + 2] == QLatin1Char('}') && pattern[i + 1].isDigit()) {
            const int index = pattern[i + 1].digitValue();
            if (index < arguments.size()) {
                out += arguments[index];
                // The index skips the digit and the closing brace. Argument text is appended and
                // never scanned, so an argument holding "{1}" appears literally.
                i += 2;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

} // namespace velko
