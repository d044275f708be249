/*
 * Holds the fixed table of content languages with their own display names, and answers lookups by
 * tag: position, display name, flag code and locale. The position lookup uses a 26 × 26 table of
 * letter pairs, built on first call from the same table. A compile-time check keeps every tag to
 * two lower-case letters, so each lookup costs one index.
 */
#include "contentlanguages.h"

#include <QHash>

#include <array>
#include <iterator>

namespace velko {

namespace {

// One row of the content-language table; both pointers refer to string literals with static
// storage.
struct ContentLanguage
{
    const char16_t *tag;
    const char16_t *displayName;
};

// Display names as each language names itself; "il" keeps its trailing space.
constexpr ContentLanguage kContentLanguages[] = {
    {u"en", u"English"},
    {u"lv", u"Latviešu"},
    {u"ru", u"Русский"},
    {u"lt", u"Lietuviu"},
    {u"ee", u"Eesti"},
    {u"pl", u"Polski"},
    {u"de", u"Deutsche"},
    {u"fr", u"Française"},
    {u"es", u"Española"},
    {u"it", u"Italiana"},
    {u"se", u"Svenska"},
    {u"fi", u"Suomen"},
    {u"dk", u"Dansk"},
    {u"no", u"Norsk"},
    {u"ua", u"Українська"},
    {u"ge", u"ქართული"},
    {u"am", u"Հայոց"},
    {u"il", u"हिब्रू "},
    {u"ro", u"Română"},
    {u"cn", u"國語"},
    {u"kr", u"한국인"},
    {u"jp", u"日本"},
};

// contentLanguageIndex relies on it.
constexpr bool everyTagIsTwoLowerCaseLetters()
{
    for (const ContentLanguage &language : kContentLanguages) {
        const char16_t *tag = language.tag;
        if (tag[0] < u'a' || tag[0] > u'z' || tag[1] < u'a' || tag[1] > u'z' || tag[2] != 0)
            return false;
    }
    return true;
}
// Stops the build if a tag is added that pairSlot cannot place, which would otherwise index
// outside the 676 slots.
static_assert(everyTagIsTwoLowerCaseLetters());

// The place of a pair of lower-case letters in a table of the 26 × 26 pairs.
constexpr size_t pairSlot(char16_t first, char16_t second)
{
    // For "lv": 11 × 26 + 21 = 307.
    return size_t((first - u'a') * 26 + (second - u'a'));
}

} // namespace

qsizetype contentLanguageIndex(QStringView tag)
{
    // Every tag is two lower-case letters: a table of the letter pairs finds one at once.
    static const auto positions = [] {
        // A qint8 holds each position of the 22 rows, and -1 marks a pair that no tag has.
        std::array<qint8, 26 * 26> made;
        made.fill(-1);
        for (qsizetype i = 0; i < qsizetype(std::size(kContentLanguages)); ++i) {
            const char16_t *tag = kContentLanguages[i].tag;
            made[pairSlot(tag[0], tag[1])] = qint8(i);
        }
        return made;
    }();
    if (tag.size() != 2)
        return -1;
    const char16_t first = tag[0].unicode();
    const char16_t second = tag[1].unicode();
    // Upper case and non-letters are rejected before pairSlot, so "EN" gives -1 rather than a slot
    // outside the table.
    if (first < u'a' || first > u'z' || second < u'a' || second > u'z')
        return -1;
    return positions[pairSlot(first, second)];
}

const QStringList &contentLanguageTags()
{
    static const QStringList tags = [] {
        QStringList list;
        for (const auto &language : kContentLanguages)
            list << QString::fromUtf16(language.tag);
        return list;
    }();
    return tags;
}

QString getLanguageFromTag(const QString &tag)
{
    const qsizetype position = contentLanguageIndex(tag);
    return position < 0 ? QString() : QString::fromUtf16(kContentLanguages[position].displayName);
}

QString getFlagTag(const QString &tag)
{
    static const QHash<QString, QString> languageTag2FlagTag
        = {{QStringLiteral("en"), QStringLiteral("gb")}};
    // Unknown tags come back unchanged.
    return languageTag2FlagTag.value(tag, tag);
}

AppLocale parseLocaleFromTag(const QString &tag)
{
    // "lv_LV" gives "lv" with no country. A hyphen is not a cut, so "en-US" stays whole.
    const qsizetype cut = tag.indexOf(QLatin1Char('_'));
    return AppLocale(cut < 0 ? tag : tag.left(cut));
}

const QStringList &supportedInterfaceLanguages()
{
    static const QStringList languages
        = {QStringLiteral("en"), QStringLiteral("lv"), QStringLiteral("ru")};
    return languages;
}

} // namespace velko
