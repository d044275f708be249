#include "searchmatcher.h"

namespace velko {

namespace {

// Separates the texts of foldAll: fold turns every space into a plain one and a query is split
// at those, so no word holds it.
constexpr char16_t kSeparator = u'\n';

bool isAscii(QStringView text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

bool isCombiningMark(char32_t code)
{
    switch (QChar::category(code)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

// Case-folded letters that NFKD leaves whole although readers take them for a base letter with a
// mark or for two letters.
struct BaseLetters
{
    char16_t letter;
    const char16_t *base;
};
constexpr BaseLetters kBaseLetters[] = {{u'ß', u"ss"}, {u'ł', u"l"}, {u'ø', u"o"}, {u'đ', u"d"},
    {u'ħ', u"h"}, {u'ı', u"i"}, {u'æ', u"ae"}, {u'œ', u"oe"}, {u'þ', u"th"}};

const char16_t *baseLetters(char16_t folded)
{
    for (const BaseLetters &letters : kBaseLetters) {
        if (letters.letter == folded)
            return letters.base;
    }
    return nullptr;
}

} // namespace

SearchMatcher::SearchMatcher(QStringView query)
    : m_words(fold(query).split(QLatin1Char(' '), Qt::SkipEmptyParts))
{ }

bool SearchMatcher::matchesFolded(QStringView folded) const
{
    for (const QString &word : m_words) {
        if (!folded.contains(word))
            return false;
    }
    return true;
}

bool SearchMatcher::matches(const QStringList &texts) const
{
    return isEmpty() || matchesFolded(foldAll(texts));
}

QString SearchMatcher::fold(QStringView text)
{
    if (isAscii(text)) {
        QString folded = text.toString().toLower();
        // Tabs and line breaks separate words as spaces do.
        for (QChar &c : folded) {
            if (c.isSpace())
                c = QLatin1Char(' ');
        }
        return folded;
    }
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_KD);
    QString bare;
    bare.reserve(decomposed.size());
    for (qsizetype i = 0; i < decomposed.size(); ++i) {
        const QChar c = decomposed.at(i);
        if (c.isHighSurrogate() && i + 1 < decomposed.size()
            && decomposed.at(i + 1).isLowSurrogate()) {
            const QChar low = decomposed.at(i + 1);
            ++i;
            if (!isCombiningMark(QChar::surrogateToUcs4(c, low)))
                bare.append(c).append(low);
            continue;
        }
        if (isCombiningMark(c.unicode()))
            continue;
        bare.append(c.isSpace() ? QChar(QLatin1Char(' ')) : c);
    }
    const QString folded = bare.toCaseFolded();
    QString result;
    result.reserve(folded.size());
    for (const QChar c : folded) {
        if (const char16_t *base = baseLetters(c.unicode()))
            result.append(QStringView(base));
        else
            result.append(c);
    }
    return result;
}

QString SearchMatcher::foldAll(const QStringList &texts)
{
    QString all;
    for (const QString &text : texts) {
        if (!all.isEmpty())
            all.append(QChar(kSeparator));
        all.append(fold(text));
    }
    return all;
}

} // namespace velko
