/*
 * Tests MediaNameMatcher, which is built from a list of known exhibit numbers and splits a
 * delivered file's name into a number, an optional language code and a kind taken from the ending.
 * parse does the split, and the known numbers decide where a two-letter part could be either a
 * code or part of the number. numberKey reduces a number to a form that compares without regard to
 * case and surrounding spaces, so a parsed number can be matched whole against an exhibit's
 * number.
 */
#include "suiteregistry.h"
#include "core/media/medianamematcher.h"

#include <QtTest>

using namespace velko;
using namespace Qt::StringLiterals;

namespace {
namespace tst_medianamematcher {

class MediaNameMatcherTest : public QObject
{
    Q_OBJECT

private slots:
    // What a delivered file's name says: the exhibit number, the language, the kind. An empty
    // language is none; kind -1 is neither a picture nor audio.
    void parse_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("kind");
        const int picture = int(MediaCopy::Kind::Picture);
        const int audio = int(MediaCopy::Kind::Audio);
        QTest::newRow("photo") << u"12a.jpg"_s << u"12a"_s << QString() << picture;
        QTest::newRow("photo, upper-case ending")
            << u"12a.JPEG"_s << u"12a"_s << QString() << picture;
        QTest::newRow("code after underscore") << u"12a_lv.mp3"_s << u"12a"_s << u"lv"_s << audio;
        QTest::newRow("code after hyphen") << u"12a-lv.m4a"_s << u"12a"_s << u"lv"_s << audio;
        QTest::newRow("code after dot") << u"12a.lv.ogg"_s << u"12a"_s << u"lv"_s << audio;
        QTest::newRow("code after a space") << u"12a lv.wav"_s << u"12a"_s << u"lv"_s << audio;
        QTest::newRow("code in front, upper case")
            << u"LV_12a.mp3"_s << u"12a"_s << u"lv"_s << audio;
        QTest::newRow("code in front, hyphen") << u"ru-7.mp3"_s << u"7"_s << u"ru"_s << audio;
        QTest::newRow("code in mixed case") << u"12a_Lv.flac"_s << u"12a"_s << u"lv"_s << audio;
        QTest::newRow("separators repeated") << u"12a__lv.mp3"_s << u"12a"_s << u"lv"_s << audio;
        QTest::newRow("an unknown code is still read as one")
            << u"12a_xx.mp3"_s << u"12a"_s << u"xx"_s << audio;
        QTest::newRow("three letters are part of the number")
            << u"12a_eng.mp3"_s << u"12a_eng"_s << QString() << audio;
        QTest::newRow("a number of digits only") << u"7.png"_s << u"7"_s << QString() << picture;
        // With nothing else in the name, two letters are the number, not a code.
        QTest::newRow("two letters alone are a number")
            << u"ab.jpg"_s << u"ab"_s << QString() << picture;
        // "7-ab" is a known number, so its two letters are not split off as a code.
        QTest::newRow("a known number ending in two letters stays whole")
            << u"7-ab.jpg"_s << u"7-ab"_s << QString() << picture;
        // "ab-3" is known in lower case and matches here, yet the parsed number keeps the file's
        // own case.
        QTest::newRow("a known number starting with two letters stays whole")
            << u"AB-3.mp3"_s << u"AB-3"_s << QString() << audio;
        // Both "lv" and "ru" could be codes, but "12a_ru" is a known number, so "lv" is taken as
        // the language.
        QTest::newRow("code on both sides: the known number decides")
            << u"lv_12a_ru.mp3"_s << u"12a_ru"_s << u"lv"_s << audio;
        // The spaces around the number are dropped from the parsed number.
        QTest::newRow("spaces around the number")
            << u" 12a .jpg"_s << u"12a"_s << QString() << picture;
        // An ending that is neither a picture nor audio, or no ending at all, gives no kind while
        // the number is still read.
        QTest::newRow("not media") << u"12a.txt"_s << u"12a"_s << QString() << -1;
        QTest::newRow("no ending") << u"12a"_s << u"12a"_s << QString() << -1;
    }
    void parse()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, number);
        QFETCH(QString, language);
        QFETCH(int, kind);
        // Holds the known numbers that the parse rows rely on to settle ambiguous splits.
        const MediaNameMatcher matcher({u"12a"_s, u"7"_s, u"7-ab"_s, u"ab-3"_s, u"12a_ru"_s});
        const MediaNameMatcher::Parsed parsed = matcher.parse(fileName);
        QCOMPARE(parsed.number, number);
        QCOMPARE(parsed.language.value_or(QString()), language);
        // A missing kind maps to -1 to fit the int column.
        QCOMPARE(parsed.kind ? int(*parsed.kind) : -1, kind);
    }

    // A number matches whole, case and surrounding spaces aside: a longer or shorter number,
    // or one that merely contains it, is another exhibit's.
    void numbersMatchWhole_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("isTwelveA");
        QTest::newRow("12a.jpg") << u"12a.jpg"_s << true;
        QTest::newRow("12A.jpg") << u"12A.jpg"_s << true;
        QTest::newRow("12a_lv.mp3") << u"12a_lv.mp3"_s << true;
        QTest::newRow("LV_12a.mp3") << u"LV_12a.mp3"_s << true;
        QTest::newRow("112a.jpg") << u"112a.jpg"_s << false;
        QTest::newRow("12ab.jpg") << u"12ab.jpg"_s << false;
        QTest::newRow("12.jpg") << u"12.jpg"_s << false;
        QTest::newRow("12a1.jpg") << u"12a1.jpg"_s << false;
        QTest::newRow("x12a.jpg") << u"x12a.jpg"_s << false;
        // "lv2" is not a two-letter code, so it stays in the number and "12a_lv2" is not "12a".
        QTest::newRow("12a_lv2.mp3") << u"12a_lv2.mp3"_s << false;
        QTest::newRow("12a copy.jpg") << u"12a copy.jpg"_s << false;
    }
    void numbersMatchWhole()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, isTwelveA);
        // Near numbers such as "12" and "112a" are known too, so a near miss has a real exhibit of
        // its own rather than falling back to "12a".
        const MediaNameMatcher matcher({u"12a"_s, u"12"_s, u"112a"_s});
        QCOMPARE(
            MediaNameMatcher::numberKey(matcher.parse(fileName).number) == u"12a"_s, isTwelveA);
    }
};

VELKO_TEST_GUILESS_MAIN(MediaNameMatcherTest)

} // namespace tst_medianamematcher
} // namespace
#include "tst_medianamematcher.moc"
