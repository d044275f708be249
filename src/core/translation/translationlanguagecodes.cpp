/*
 * Converts between content-language tags and ISO 639 codes through one table of the pairs that
 * differ; every tag not in the table is taken to be its own code.
 */
#include "translationlanguagecodes.h"

#include "core/utils/contentlanguages.h"

#include <QRegularExpression>

namespace velko {

namespace {

struct CodePair
{
    const char16_t *tag;
    const char16_t *iso;
};

constexpr CodePair kDiffering[] = {
    {u"ee", u"et"},
    {u"se", u"sv"},
    {u"dk", u"da"},
    {u"ua", u"uk"},
    {u"ge", u"ka"},
    {u"am", u"hy"},
    {u"il", u"he"},
    {u"cn", u"zh"},
    {u"kr", u"ko"},
    {u"jp", u"ja"},
};

} // namespace

// A tag absent from the table passes through unchanged, whatever it is.
QString isoLanguageCode(const QString &tag)
{
    for (const CodePair &pair : kDiffering) {
        if (tag == QStringView(pair.tag))
            return QString::fromUtf16(pair.iso);
    }
    return tag;
}

QString contentTagFromLanguageCode(const QString &code)
{
    // Only the primary subtag counts: the input is trimmed, lowercased and cut at the first "-" or
    // "_", so "lv_LV" becomes "lv".
    const QString primary
        = code.trimmed().toLower().section(QRegularExpression(QStringLiteral("[-_]")), 0, 0);
    for (const CodePair &pair : kDiffering) {
        if (primary == QStringView(pair.iso))
            return QString::fromUtf16(pair.tag);
    }
    // A code that matches no ISO side of the table is accepted only when it is itself a known
    // content tag.
    return contentLanguageTags().contains(primary) ? primary : QString();
}

} // namespace velko
