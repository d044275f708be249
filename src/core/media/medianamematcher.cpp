/*
 * Parses a file name in a fixed order. The kind comes from the ending. Then the base name (the
 * name without its last extension, trimmed) is taken whole if it is a known number; otherwise it
 * is read for a two-letter code at its end or its front. Known numbers are stored as numberKey
 * keys, so comparisons ignore case and surrounding spaces.
 */
#include "medianamematcher.h"

#include "core/utils/assetfiletypes.h"

#include <QFileInfo>

namespace velko {

namespace {

bool isSeparator(QChar c)
{
    return c == u'_' || c == u'-' || c == u'.' || c == u' ';
}

bool isCode(QStringView text)
{
    // QChar::isLetter accepts any Unicode letter; whether the code is a real content language is
    // decided later, by the plan.
    return text.size() == 2 && text.at(0).isLetter() && text.at(1).isLetter();
}

struct Reading
{
    QString number;
    QString language;
};

// "12a_lv" → 12a and lv: the code after the last run of separators.
std::optional<Reading> codeAtEnd(const QString &base)
{
    // end is where a code would start, and end < 1 leaves no room for a separator. For "12a_lv",
    // end is 4, "lv" is a code and base[3] is '_'.
    qsizetype end = base.size() - 2;
    if (end < 1 || !isCode(QStringView(base).mid(end)) || !isSeparator(base.at(end - 1)))
        return std::nullopt;
    qsizetype start = end - 1;
    // Walks back over a run of separators: for "12a__lv", start stops at 3 and the number is
    // "12a".
    while (start > 0 && isSeparator(base.at(start - 1)))
        --start;
    // A base made only of separators and a code, such as "_lv", has no number.
    if (start == 0)
        return std::nullopt;
    return Reading{base.left(start).trimmed(), base.mid(end).toLower()};
}

// "LV_12a" → 12a and lv: the code before the first run of separators.
std::optional<Reading> codeInFront(const QString &base)
{
    // For "LV_12a", "LV" is a code and base[2] is '_'; skipping separators from index 3 leaves
    // "12a" and language lv.
    if (base.size() < 4 || !isCode(QStringView(base).left(2)) || !isSeparator(base.at(2)))
        return std::nullopt;
    qsizetype start = 3;
    while (start < base.size() && isSeparator(base.at(start)))
        ++start;
    if (start == base.size())
        return std::nullopt;
    return Reading{base.mid(start).trimmed(), base.left(2).toLower()};
}

} // namespace

MediaNameMatcher::MediaNameMatcher(QStringList knownNumbers)
{
    for (const QString &number : knownNumbers)
        m_known.append(numberKey(number));
}

QString MediaNameMatcher::numberKey(const QString &number)
{
    return number.trimmed().toLower();
}

bool MediaNameMatcher::isKnown(const QString &number) const
{
    return m_known.contains(numberKey(number));
}

MediaNameMatcher::Parsed MediaNameMatcher::parse(const QString &fileName) const
{
    Parsed parsed;
    if (isPictureFile(fileName))
        parsed.kind = MediaCopy::Kind::Picture;
    else if (isAudioFile(fileName))
        parsed.kind = MediaCopy::Kind::Audio;

    const QString name = QFileInfo(fileName).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    // dot > 0 keeps a name that starts with its only dot whole.
    const QString base = (dot > 0 ? name.left(dot) : name).trimmed();
    // The whole base is tried first, so a known "7-ab" is not split into number 7 and code ab.
    if (isKnown(base)) {
        parsed.number = base;
        return parsed;
    }
    // Both readings may apply ("lv_12a_ru"); the one naming a known exhibit wins, else the code
    // at the end, the more common form.
    const std::optional<Reading> atEnd = codeAtEnd(base);
    const std::optional<Reading> inFront = codeInFront(base);
    std::optional<Reading> chosen = atEnd ? atEnd : inFront;
    // For "lv_12a_ru" with the known number "12a_ru", the end reading gives the unknown "lv_12a",
    // so the front reading wins: number 12a_ru, language lv.
    if (atEnd && inFront && !isKnown(atEnd->number) && isKnown(inFront->number))
        chosen = inFront;
    if (chosen) {
        parsed.number = chosen->number;
        parsed.language = chosen->language;
    } else {
        // Without a code the whole base is the number and no language is set; if it is unknown,
        // the plan reports NoSuchNumber.
        parsed.number = base;
    }
    return parsed;
}

} // namespace velko
