/*
 * Checks the three file-chooser filter lists under English, Latvian and Russian. Each list must
 * hold two entries: first the translated kind name with its space-separated wildcard patterns in
 * parentheses, then the translated all-files entry with the pattern *. Each data row lists
 * patterns that must appear and patterns that must not. Each offered picture or audio pattern is
 * then turned into a file name and passed to the matching picker predicate. cleanup reloads
 * English after every row, so one row's language does not carry into the next.
 */
#include "suiteregistry.h"
#include "core/l10n/s.h"
#include "core/utils/assetfiletypes.h"

#include <QtTest>

using namespace velko;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_assetfiletypes {

using Filters = QStringList (*)();

class AssetFileTypesTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { S::load(u"en"_s); }

    // Each chooser offers its kind first, then every file; a file the chooser offers is one the
    // picker takes.
    void filters_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QStringList>("notOffered");
        const QStringList pictures{u"*.jpg"_s, u"*.JPG"_s, u"*.jpeg"_s, u"*.png"_s, u"*.PNG"_s};
        const QStringList audio{u"*.mp3"_s, u"*.MP3"_s, u"*.m4a"_s, u"*.aac"_s, u"*.ogg"_s,
            u"*.wav"_s, u"*.flac"_s, u"*.FLAC"_s};
        const QStringList translations{u"*.xlf"_s, u"*.xliff"_s, u"*.csv"_s, u"*.CSV"_s};
        QTest::newRow("pictures") << u"en"_s << 0 << u"Pictures"_s << pictures << audio;
        QTest::newRow("audio") << u"en"_s << 1 << u"Audio files"_s << audio << pictures;
        QTest::newRow("translations")
            << u"en"_s << 2 << u"Translation files"_s << translations << pictures;
        QTest::newRow("pictures in Latvian") << u"lv"_s << 0 << u"Attēli"_s << pictures << audio;
        QTest::newRow("audio in Russian") << u"ru"_s << 1 << u"Аудиофайлы"_s << audio << pictures;
    }

    void filters()
    {
        QFETCH(QString, language);
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(QStringList, offered);
        QFETCH(QStringList, notOffered);
        S::load(language);
        // The order here must match the kind numbers used in filters_data: 0 pictures, 1 audio, 2
        // translations.
        const Filters make[] = {&pictureFileFilters, &audioFileFilters, &translationFileFilters};
        const QStringList filters = make[kind]();
        QCOMPARE(filters.size(), 2);
        QVERIFY2(filters.at(0).startsWith(name + u" ("_s) && filters.at(0).endsWith(u')'),
            qPrintable(filters.at(0)));
        // Drops the name, the space and the opening parenthesis (name.size() + 2 characters) and
        // the closing one. For example, "Pictures (*.jpg *.png)" gives "*.jpg *.png", which splits
        // into two patterns.
        const QStringList patterns = filters.at(0).mid(name.size() + 2).chopped(1).split(u' ');
        for (const QString &pattern : offered)
            QVERIFY2(patterns.contains(pattern), qPrintable(pattern));
        for (const QString &pattern : notOffered)
            QVERIFY2(!patterns.contains(pattern), qPrintable(pattern));
        QCOMPARE(filters.at(1), S().allFilesFilter() + u" (*)"_s);
        // Outside English, the all-files entry must differ from the English text, which shows it
        // was translated.
        QVERIFY(filters.at(1) != u"All files (*)"_s || language == u"en"_s);
        // Whatever a picture or audio chooser offers, its picker takes.
        for (const QString &pattern : patterns) {
            // Replaces the leading * with a, so "*.JPG" becomes "a.JPG". Translation patterns are
            // not checked against any picker here.
            const QString file = u"a"_s + pattern.mid(1);
            if (kind == 0)
                QVERIFY2(isPictureFile(file), qPrintable(file));
            if (kind == 1)
                QVERIFY2(isAudioFile(file), qPrintable(file));
        }
    }
};

VELKO_TEST_GUILESS_MAIN(AssetFileTypesTest)

} // namespace tst_assetfiletypes
} // namespace
#include "tst_assetfiletypes.moc"
