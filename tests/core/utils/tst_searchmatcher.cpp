/*
 * Tests the search matcher. A query is split into words, and a list of texts matches when each
 * word occurs within a single text line, not necessarily the same one for all words. Both query
 * and texts are first folded: case is lowered, marks are stripped, and letters such as ß, Ł or ё
 * become plain forms. matching runs every row twice, on raw texts through matches and on texts
 * folded ahead by foldAll through matchesFolded, so both paths must agree.
 */
#include "suiteregistry.h"

#include "core/utils/searchmatcher.h"

#include <QtTest>

using namespace velko;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_searchmatcher {

class SearchMatcherTest : public QObject
{
    Q_OBJECT

private slots:
    void matching_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("matches");

        const QStringList cesis{u"Cēsu pils"_s};
        // An empty or blank query has no words and matches even an empty list of texts, while a
        // non-empty query against no texts fails.
        QTest::newRow("empty query matches all") << QString() << QStringList() << true;
        QTest::newRow("spaces only match all") << u"  \t "_s << cesis << true;
        QTest::newRow("plain letters find Latvian marks") << u"cesu"_s << cesis << true;
        // Each query word may be any substring: esu and pi both occur inside Cēsu pils.
        QTest::newRow("part of a word") << u"esu pi"_s << cesis << true;
        QTest::newRow("capitals in the query") << u"CĒSU"_s << cesis << true;
        // Marks are dropped on the query side too, so pīls folds to pils.
        QTest::newRow("marks in the query") << u"pīls"_s << cesis << true;
        QTest::newRow("absent word") << u"rigas"_s << cesis << false;
        QTest::newRow("every word must occur") << u"cesu rigas"_s << cesis << false;
        QTest::newRow("words in any order") << u"pils cesu"_s << cesis << true;
        QTest::newRow("Latvian cedillas and carons")
            << u"gimene kepure lacis nakts sieva zirgs cuska"_s
            << QStringList{u"Ģimene ķepure lācis nakts sieva žirgs čūska"_s} << true;
        QTest::newRow("Russian yo") << u"ежик елка"_s << QStringList{u"Ёжик и ёлка"_s} << true;
        QTest::newRow("Russian case") << u"МУЗЕЙ"_s << QStringList{u"музей"_s} << true;
        // Folding does not transliterate: Cyrillic stays Cyrillic, so a Latin look-alike query
        // fails.
        QTest::newRow("Russian letters stay apart from Latin")
            << u"myzei"_s << QStringList{u"музей"_s} << false;
        QTest::newRow("German sharp s") << u"strasse"_s << QStringList{u"Große Straße"_s} << true;
        // The capital sharp s folds to ss like the small one, so GROSS finds GROẞ.
        QTest::newRow("capital sharp s") << u"GROSS"_s << QStringList{u"GROẞ"_s} << true;
        QTest::newRow("umlauts") << u"mull"_s << QStringList{u"Müll"_s} << true;
        QTest::newRow("Polish and Nordic letters")
            << u"lodz oresund aero"_s << QStringList{u"Łódź, Øresund, Ærø"_s} << true;
        QTest::newRow("ligature") << u"fish"_s << QStringList{u"ﬁsh"_s} << true;
        QTest::newRow("full-width digits") << u"12"_s << QStringList{u"１２"_s} << true;
        QTest::newRow("number") << u"12"_s << QStringList{u"Vase"_s, u"112"_s} << true;
        QTest::newRow("words from different texts")
            << u"vase 112"_s << QStringList{u"Vase"_s, u"112"_s} << true;
        // se1 would need the end of Vase joined to the start of 112. Texts are searched one by
        // one, and a line break splits a text the same way.
        QTest::newRow("a word does not span two texts")
            << u"se1"_s << QStringList{u"Vase"_s, u"112"_s} << false;
        QTest::newRow("a word does not span a line break")
            << u"ab"_s << QStringList{u"a\nb"_s} << false;
        QTest::newRow("no texts") << u"a"_s << QStringList() << false;
        // A combining mark outside the basic plane is dropped, while a letter outside it is kept
        // whole, so a surrogate pair counts as one character.
        QTest::newRow("marks beyond the basic plane are dropped")
            << u"a"_s << QStringList{u"\U0001D165a"_s} << true;
        QTest::newRow("letters beyond the basic plane stay")
            << u"\U0001D400"_s << QStringList{u"x\U0001D400"_s} << true;
    }

    void matching()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, texts);
        QFETCH(bool, matches);
        const SearchMatcher matcher(query);
        QCOMPARE(matcher.matches(texts), matches);
        QCOMPARE(matcher.matchesFolded(SearchMatcher::foldAll(texts)), matches);
    }

    // What a text is compared as.
    void folding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::newRow("ASCII") << u"Room 12\tB"_s << u"room 12 b"_s;
        QTest::newRow("Latvian") << u"ĀĒĪŪ ČĢĶĻŅŠŽ"_s << u"aeiu cgklnsz"_s;
        QTest::newRow("Russian") << u"Ёлка, Йошкар-Ола"_s << u"елка, иошкар-ола"_s;
        QTest::newRow("German") << u"Äußere"_s << u"aussere"_s;
        // A no-break space folds to a plain space, as a tab does in the ASCII row.
        QTest::newRow("no-break space") << u"a\u00A0b"_s << u"a b"_s;
    }

    void folding()
    {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(SearchMatcher::fold(text), folded);
    }
};

VELKO_TEST_GUILESS_MAIN(SearchMatcherTest)

} // namespace tst_searchmatcher
} // namespace
#include "tst_searchmatcher.moc"
