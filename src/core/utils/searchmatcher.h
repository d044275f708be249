#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace velko {

// Finds items by what the author types into a search field: every word of the query occurs in
// one of an item's texts, compared without case and accents ("cesu" finds "Cēsu pils", "ёж"
// finds "Ежик", "strasse" finds "Straße"). A list folds its texts once (foldAll) and matches
// the folded text on every keystroke (matchesFolded).
class SearchMatcher
{
public:
    explicit SearchMatcher(QStringView query = {});

    // A query without a word matches everything.
    bool isEmpty() const { return m_words.isEmpty(); }
    // The query's words, folded.
    const QStringList &words() const { return m_words; }

    // Every word occurs in the text folded by fold or foldAll.
    bool matchesFolded(QStringView folded) const;
    // Every word occurs in one of the texts.
    bool matches(const QStringList &texts) const;

    // The form texts are compared in: decomposed (NFKD), without combining marks, case-folded,
    // and the letters that have no decomposition written with their base letters (ß as ss, ł as
    // l, ø as o, æ as ae).
    static QString fold(QStringView text);
    // The texts folded into one, apart, so that no word of a query spans two of them.
    static QString foldAll(const QStringList &texts);

private:
    QStringList m_words;
};

} // namespace velko
