/*
 * Tests the content-language table and the helpers around it: the tag list, its display names,
 * tag-to-index lookup, flag tags and locale parsing. It also tests asset path conversion between a
 * project folder and stored relative paths. Each data-driven slot pairs with a _data method that
 * fills named columns row by row; the slot fetches those columns and compares the helper's result.
 */
#include "suiteregistry.h"
#include "core/utils/contentlanguages.h"
#include "core/utils/paths.h"

#include <QtTest>

using namespace velko;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_contentlanguages {

class ContentLanguagesTest : public QObject
{
    Q_OBJECT

private slots:
    void table()
    {
        const QStringList tags = contentLanguageTags();
        // Pins the table at 22 tags with en first and jp last, so any change to its size or ends
        // fails here.
        QCOMPARE(tags.size(), 22);
        QCOMPARE(tags.first(), QStringLiteral("en"));
        QCOMPARE(tags.last(), QStringLiteral("jp"));
        QCOMPARE(getLanguageFromTag(QStringLiteral("lv")), QStringLiteral("Latviešu"));
        QCOMPARE(getLanguageFromTag(QStringLiteral("il")), QStringLiteral("हिब्रू "));
        // An unknown tag yields an empty string, while every listed tag must yield a non-empty
        // name.
        QCOMPARE(getLanguageFromTag(QStringLiteral("xx")), QString());
        for (const QString &tag : tags)
            QVERIFY2(!getLanguageFromTag(tag).isEmpty(), qPrintable(tag));
        // contentLanguageIndex must return each tag's position in contentLanguageTags, so the two
        // must keep the same order.
        for (qsizetype i = 0; i < tags.size(); ++i)
            QCOMPARE(contentLanguageIndex(tags.at(i)), i);
    }

    // Texts that are not a content language's tag, found by none of them.
    void notALanguage_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::newRow("unknown pair") << u"xx"_s;
        QTest::newRow("the flag of en") << u"gb"_s;
        // Lookup is case-sensitive: LV is refused although lv is a tag.
        QTest::newRow("upper case") << u"LV"_s;
        QTest::newRow("one letter") << u"e"_s;
        QTest::newRow("a tag and more") << u"eng"_s;
        QTest::newRow("empty") << QString();
        // Several of these rows are two characters long, like a real tag, so length alone must not
        // decide.
        QTest::newRow("a digit") << u"e1"_s;
        QTest::newRow("beyond z") << u"e{"_s;
        QTest::newRow("other script") << u"ру"_s;
    }
    void notALanguage()
    {
        QFETCH(QString, tag);
        QCOMPARE(contentLanguageIndex(tag), -1);
    }

    void flagTags_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("flag");
        // getFlagTag maps en to the gb flag and returns lv, ua and the unknown xx unchanged.
        QTest::newRow("en") << "en"
                            << "gb";
        QTest::newRow("lv") << "lv"
                            << "lv";
        QTest::newRow("ua") << "ua"
                            << "ua";
        QTest::newRow("unknown") << "xx"
                                 << "xx";
    }

    void flagTags()
    {
        QFETCH(QString, tag);
        QFETCH(QString, flag);
        QCOMPARE(getFlagTag(tag), flag);
    }

    void parseLocale_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("language");
        QTest::newRow("plain") << "lv"
                               << "lv";
        QTest::newRow("with country") << "en_US"
                                      << "en";
        QTest::newRow("russian with country") << "ru_RU"
                                              << "ru";
    }

    void parseLocale()
    {
        QFETCH(QString, tag);
        QFETCH(QString, language);
        // A country suffix such as _US is dropped, and the parsed locale carries no country code.
        const AppLocale locale = parseLocaleFromTag(tag);
        QCOMPARE(languageTagOf(locale), language);
        QVERIFY(!locale.countryCode());
    }

    void assetPaths_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("stored");
        // relativeAssetPath gives the file's path below the folder, with a leading slash and
        // forward slashes. It gives an empty string when the file is not strictly inside the
        // folder.
        QTest::newRow("sub-folder") << "/work/proj"
                                    << "/work/proj/images/hall.jpg"
                                    << "/images/hall.jpg";
        QTest::newRow("backslashes") << "C:/museum"
                                     << "C:\\museum\\audio\\a.mp3"
                                     << "/audio/a.mp3";
        // /work/project2 begins with the text /work/proj, so the check must compare whole path
        // parts rather than a string prefix.
        QTest::newRow("sibling sharing prefix") << "/work/proj"
                                                << "/work/project2/a.jpg"
                                                << "";
        QTest::newRow("outside") << "/work/proj"
                                 << "/tmp/a.jpg"
                                 << "";
        QTest::newRow("the folder itself") << "/work/proj"
                                           << "/work/proj/"
                                           << "";
    }

    void assetPaths()
    {
        QFETCH(QString, folder);
        QFETCH(QString, file);
        QFETCH(QString, stored);
        QCOMPARE(relativeAssetPath(folder, file), stored);
        // A stored path must lead back, through fullAssetPath, to convertPathToPosix of the
        // original file, so the two functions round-trip.
        if (!stored.isEmpty())
            QCOMPARE(fullAssetPath(folder, stored), convertPathToPosix(file));
    }
};

VELKO_TEST_GUILESS_MAIN(ContentLanguagesTest)

} // namespace tst_contentlanguages
} // namespace
#include "tst_contentlanguages.moc"
