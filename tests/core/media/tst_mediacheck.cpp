// The media check over a project folder of real files: one row per warning kind, the edges of
// each threshold, and a clean project that gives none.

#include "mediasamples.h"
#include "suiteregistry.h"
#include "testsupport.h"

#include "core/l10n/s.h"
#include "core/media/mediacheck.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace velko;
using namespace velko::test;
using namespace Qt::StringLiterals;

namespace {
namespace tst_mediacheck {

// Files of the project folder: name → sample spec (see mediasamples.h).
using Files = QList<std::pair<QString, QString>>;

// A picture use carries no language, so the fourth field is left empty.
MediaUse picture(const QString &asset, const QString &item)
{
    return {asset, MediaKind::picture, item, {}};
}

// The language lets length comparisons and warning texts tell the recordings of one item apart.
MediaUse recording(const QString &asset, const QString &item, const QString &language)
{
    return {asset, MediaKind::audio, item, language};
}

// Gives the short word used in the expected rows, so a failing row prints, for example, "length
// /audio/lv.mp3".
QString kindName(MediaWarning::Kind kind)
{
    switch (kind) {
    case MediaWarning::Kind::largePicture:
        return u"large"_s;
    case MediaWarning::Kind::audioFormat:
        return u"format"_s;
    case MediaWarning::Kind::lengthMismatch:
        return u"length"_s;
    case MediaWarning::Kind::unreadable:
        return u"unreadable"_s;
    case MediaWarning::Kind::unused:
        return u"unused"_s;
    }
    // This is reached only for a value outside the enumerators listed, which gives an empty name.
    return {};
}

class MediaCheckTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    QString project(const Files &files)
    {
        // Replacing m_dir deletes the previous row's folder, so the returned path stays valid only
        // until the next call.
        m_dir = std::make_unique<QTemporaryDir>();
        for (const auto &[name, spec] : files) {
            const QByteArray bytes = mediaSample(spec);
            // An empty sample for any spec other than text is taken as a spec mediaSample does not
            // know. Stopping here keeps a row from passing on an empty file.
            if (bytes.isEmpty() && !spec.startsWith(u"text:"))
                qFatal("no sample for %s", qPrintable(spec));
            putFile(m_dir->filePath(name), bytes);
        }
        return m_dir->path();
    }

private slots:
    // Runs once for the whole class; the texts compared below are the English ones.
    void initTestCase() { S::load(u"en"_s); }

    // Each warning as "kind asset", in the order given.
    void warnings_data()
    {
        QTest::addColumn<Files>("files");
        QTest::addColumn<QList<MediaUse>>("uses");
        QTest::addColumn<QStringList>("expected");
        const QString hall = u"exhibit 12 “Hall”"_s;
        const QString room = u"exhibit 13 “Room”"_s;

        // This row sits on the edges of the other rows: way.png is exactly 4096 wide, which passes
        // while 4097 warns. 13.mp3 serves two languages, and .DS_Store and notes.txt in images are
        // not reported as unused.
        QTest::newRow("a clean project")
            << Files{{u"images/museum.jpg"_s, u"jpeg:800x600"_s},
                   {u"images/way.png"_s, u"png:4096x300"_s},
                   {u"audio/12_en.mp3"_s, u"fixture:tone-1s.mp3"_s},
                   {u"audio/12_lv.m4a"_s, u"fixture:tone-1s.m4a"_s},
                   {u"audio/13.mp3"_s, u"fixture:tone-4s.mp3"_s},
                   {u"images/.DS_Store"_s, u"text:finder"_s},
                   {u"images/notes.txt"_s, u"text:not media"_s}}
            << QList<MediaUse>{picture(u"/images/museum.jpg"_s, u"museum"_s),
                   picture(u"/images/way.png"_s, u"route"_s),
                   recording(u"/audio/12_en.mp3"_s, hall, u"en"_s),
                   recording(u"/audio/12_lv.m4a"_s, hall, u"lv"_s),
                   recording(u"/audio/13.mp3"_s, room, u"en"_s),
                   recording(u"/audio/13.mp3"_s, room, u"lv"_s)}
            << QStringList();
        // One pixel over the 4096 that the clean row accepts.
        QTest::newRow("a picture wider than phones show")
            << Files{{u"images/wide.png"_s, u"png:4097x100"_s}}
            << QList<MediaUse>{picture(u"/images/wide.png"_s, hall)}
            << QStringList{u"large /images/wide.png"_s};
        // The limit also applies to height: only the long side counts, whichever side that is.
        QTest::newRow("a picture taller than phones show")
            << Files{{u"images/tall.jpg"_s, u"jpeg:100x5000"_s}}
            << QList<MediaUse>{picture(u"/images/tall.jpg"_s, hall)}
            << QStringList{u"large /images/tall.jpg"_s};
        // d.m4a gives no warning, so AAC in .m4a is an accepted format. The warnings come in the
        // order of the uses.
        QTest::newRow("wav, flac and ogg are not played everywhere")
            << Files{{u"audio/a.wav"_s, u"wav:1000"_s},
                   {u"audio/b.flac"_s, u"fixture:tone-1s.flac"_s},
                   {u"audio/c.ogg"_s, u"fixture:tone-1s.ogg"_s},
                   {u"audio/d.m4a"_s, u"fixture:tone-1s.m4a"_s}}
            << QList<MediaUse>{recording(u"/audio/a.wav"_s, hall, u"en"_s),
                   recording(u"/audio/b.flac"_s, hall, u"lv"_s),
                   recording(u"/audio/c.ogg"_s, hall, u"ru"_s),
                   recording(u"/audio/d.m4a"_s, hall, u"de"_s)}
            << QStringList{
                   u"format /audio/a.wav"_s, u"format /audio/b.flac"_s, u"format /audio/c.ogg"_s};
        // The three lengths are 1 s, 4 s and 1 s, so the median is 1 s. Only lv, at four times the
        // median, is more than twice it; en and ru equal it.
        QTest::newRow("one language four times the others'")
            << Files{{u"audio/en.mp3"_s, u"fixture:tone-1s.mp3"_s},
                   {u"audio/lv.mp3"_s, u"fixture:tone-4s.mp3"_s},
                   {u"audio/ru.m4a"_s, u"fixture:tone-1s.m4a"_s}}
            << QList<MediaUse>{recording(u"/audio/en.mp3"_s, hall, u"en"_s),
                   recording(u"/audio/lv.mp3"_s, hall, u"lv"_s),
                   recording(u"/audio/ru.m4a"_s, hall, u"ru"_s)}
            << QStringList{u"length /audio/lv.mp3"_s};
        // Only the 1 s recording is flagged and not the 4 s one. The comparison is therefore
        // against a middle value of the exhibit, not between each pair.
        QTest::newRow("of two languages the one under a third of the other")
            << Files{{u"audio/en.mp3"_s, u"fixture:tone-4s.mp3"_s},
                   {u"audio/lv.mp3"_s, u"fixture:tone-1s.mp3"_s}}
            << QList<MediaUse>{recording(u"/audio/en.mp3"_s, hall, u"en"_s),
                   recording(u"/audio/lv.mp3"_s, hall, u"lv"_s)}
            << QStringList{u"length /audio/lv.mp3"_s};
        // lv is 1.9 times the others, which stays under the factor of two, so only the format
        // warnings remain.
        QTest::newRow("twice as long is not yet far off")
            << Files{{u"audio/en.wav"_s, u"wav:1000"_s}, {u"audio/lv.wav"_s, u"wav:1900"_s},
                   {u"audio/ru.wav"_s, u"wav:1000"_s}}
            << QList<MediaUse>{recording(u"/audio/en.wav"_s, hall, u"en"_s),
                   recording(u"/audio/lv.wav"_s, hall, u"lv"_s),
                   recording(u"/audio/ru.wav"_s, hall, u"ru"_s)}
            << QStringList{
                   u"format /audio/en.wav"_s, u"format /audio/lv.wav"_s, u"format /audio/ru.wav"_s};
        // Four times as long raises nothing here because the two recordings belong to different
        // items.
        QTest::newRow("lengths are compared within an exhibit only")
            << Files{{u"audio/12.mp3"_s, u"fixture:tone-1s.mp3"_s},
                   {u"audio/13.mp3"_s, u"fixture:tone-4s.mp3"_s}}
            << QList<MediaUse>{recording(u"/audio/12.mp3"_s, hall, u"en"_s),
                   recording(u"/audio/13.mp3"_s, room, u"en"_s)}
            << QStringList();
        // Four causes of unreadable: text in a .jpg, text in an .mp3, picture data in an .mp3 (no
        // sound) and a file that does not exist. The valid en.mp3 raises nothing.
        QTest::newRow("files unreadable as their kind")
            << Files{{u"images/broken.jpg"_s, u"text:not a picture"_s},
                   {u"audio/broken.mp3"_s, u"text:not a recording"_s},
                   {u"audio/photo.mp3"_s, u"jpeg:64x64"_s},
                   {u"audio/en.mp3"_s, u"fixture:tone-1s.mp3"_s}}
            << QList<MediaUse>{picture(u"/images/broken.jpg"_s, u"museum"_s),
                   recording(u"/audio/broken.mp3"_s, hall, u"lv"_s),
                   recording(u"/audio/photo.mp3"_s, hall, u"ru"_s),
                   recording(u"/audio/en.mp3"_s, hall, u"en"_s),
                   picture(u"/images/gone.jpg"_s, room)}
            << QStringList{u"unreadable /images/broken.jpg"_s, u"unreadable /audio/broken.mp3"_s,
                   u"unreadable /audio/photo.mp3"_s, u"unreadable /images/gone.jpg"_s};
        // Only images and audio are scanned, including subfolders, so texts/ and other/ stay
        // silent. The broken recording that nothing uses is reported as unused, not as unreadable.
        // Within each folder the paths come in sorted order.
        QTest::newRow("files nothing uses, in images and audio and below them")
            << Files{{u"images/museum.jpg"_s, u"jpeg:80x60"_s},
                   {u"images/old.jpg"_s, u"jpeg:80x60"_s},
                   {u"images/2019/older.png"_s, u"png:10x10"_s},
                   {u"audio/draft.wav"_s, u"wav:300"_s},
                   {u"audio/broken.mp3"_s, u"text:not a recording"_s},
                   {u"texts/unrelated.jpg"_s, u"jpeg:10x10"_s},
                   {u"other/elsewhere.mp3"_s, u"fixture:tone-1s.mp3"_s}}
            << QList<MediaUse>{picture(u"/images/museum.jpg"_s, u"museum"_s)}
            << QStringList{u"unused /images/2019/older.png"_s, u"unused /images/old.jpg"_s,
                   u"unused /audio/broken.mp3"_s, u"unused /audio/draft.wav"_s};
        // Doubled slashes and "./" are normalised before the use is matched with the file, so
        // neither an unused nor an unreadable warning appears.
        QTest::newRow("a file named in another spelling is used")
            << Files{{u"images/museum.jpg"_s, u"jpeg:80x60"_s}}
            << QList<MediaUse>{picture(u"//images/./museum.jpg"_s, u"museum"_s)} << QStringList();
    }

    void warnings()
    {
        QFETCH(Files, files);
        QFETCH(QList<MediaUse>, uses);
        QFETCH(QStringList, expected);
        const QString folder = project(files);
        // survey reads the files and the uses once. warnings then judges the result, and it is
        // given the same uses so that it can name the items in its texts.
        const QList<MediaFile> surveyed = MediaCheck::survey(folder, uses);
        QStringList found;
        for (const MediaWarning &warning : MediaCheck::warnings(surveyed, uses, S()))
            found.append(kindName(warning.kind) + u' ' + warning.asset);
        QCOMPARE(found, expected);
    }

    // A warning names its file, the figures that matter and every item using the file.
    void textsNameTheFileAndItems_data()
    {
        QTest::addColumn<Files>("files");
        QTest::addColumn<QList<MediaUse>>("uses");
        QTest::addColumn<QString>("text");
        const QString hall = u"exhibit 12 “Hall”"_s;
        // Every item using the file is named, joined by "; ", after the size and the limit.
        QTest::newRow("large")
            << Files{{u"images/big.png"_s, u"png:5000x200"_s}}
            << QList<MediaUse>{picture(u"/images/big.png"_s, hall),
                   picture(u"/images/big.png"_s, u"excursion “Main”"_s)}
            << u"/images/big.png is 5000 × 200 pixels, larger than a phone shows (above 4096 "
               "pixels on the long side): every visitor downloads it whole. Used by: exhibit 12 "
               "“Hall”; excursion “Main”."_s;
        // Recording uses add their language in parentheses, one entry per use, even when the item
        // repeats.
        QTest::newRow("format")
            << Files{{u"audio/a.wav"_s, u"wav:1000"_s}}
            << QList<MediaUse>{recording(u"/audio/a.wav"_s, hall, u"en"_s),
                   recording(u"/audio/a.wav"_s, hall, u"lv"_s)}
            << u"/audio/a.wav is WAV audio, which not every phone plays; MP3 or AAC (.m4a) plays "
               "everywhere. Used by: exhibit 12 “Hall” (en); exhibit 12 “Hall” (lv)."_s;
        // Lengths appear as minutes:seconds, for the flagged file and for the exhibit's median.
        QTest::newRow("length")
            << Files{{u"audio/en.mp3"_s, u"fixture:tone-4s.mp3"_s},
                   {u"audio/lv.mp3"_s, u"fixture:tone-1s.mp3"_s}}
            << QList<MediaUse>{recording(u"/audio/en.mp3"_s, hall, u"en"_s),
                   recording(u"/audio/lv.mp3"_s, hall, u"lv"_s)}
            << u"/audio/lv.mp3, the lv recording, plays 00:01 while the exhibit's recordings play "
               "00:02 (their median): more than twice as long or less than half. Used by: "
               "exhibit 12 “Hall” (lv)."_s;
        QTest::newRow("no sound")
            << Files{{u"audio/photo.mp3"_s, u"jpeg:64x64"_s}}
            << QList<MediaUse>{recording(u"/audio/photo.mp3"_s, hall, u"lv"_s)}
            << u"/audio/photo.mp3 can't be read as a recording: it holds no sound. Used by: "
               "exhibit 12 “Hall” (lv)."_s;
        // An empty project with a single use shows the reason given for a missing file.
        QTest::newRow("missing")
            << Files{} << QList<MediaUse>{picture(u"/images/gone.jpg"_s, hall)}
            << u"/images/gone.jpg can't be read as a picture: there is no such file. Used by: "
               "exhibit 12 “Hall”."_s;
        // An unused file has no "Used by" part because no use names it.
        QTest::newRow("unused") << Files{{u"audio/old.mp3"_s, u"fixture:tone-1s.mp3"_s}}
                                << QList<MediaUse>{}
                                << u"/audio/old.mp3 lies in the project folder, but nothing "
                                   "published uses it."_s;
    }

    void textsNameTheFileAndItems()
    {
        QFETCH(Files, files);
        QFETCH(QList<MediaUse>, uses);
        QFETCH(QString, text);
        const QString folder = project(files);
        const MediaWarnings found
            = MediaCheck::warnings(MediaCheck::survey(folder, uses), uses, S());
        // Each row is built to give exactly one warning, and the size is checked before constFirst
        // is read.
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.constFirst().text, text);
    }
};

VELKO_TEST_GUILESS_MAIN(MediaCheckTest)

} // namespace tst_mediacheck
} // namespace
#include "tst_mediacheck.moc"
