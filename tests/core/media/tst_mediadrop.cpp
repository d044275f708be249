/*
 * Tests how MediaDrop reads dragged urls. singleFileOf takes one existing local file of a
 * requested kind from a QMimeData. localFiles turns a url list into local paths, all or nothing.
 * kindOf tells a picture from a recording by the name's ending. initTestCase fills one temporary
 * folder, shared by every test function, with files whose endings differ in kind and letter case,
 * plus a folder named like a picture; the data rows name entries of that folder, and the test
 * functions turn them into file urls.
 */
#include "suiteregistry.h"
#include "core/media/mediadrop.h"

#include <QtTest>

using namespace velko;
using namespace Qt::StringLiterals;

namespace {
namespace tst_mediadrop {

using Kind = MediaCopy::Kind;

class MediaDropTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QTemporaryDir makes its folder when it is constructed; if that failed, every path built
        // below would point nowhere, so the suite stops here.
        QVERIFY(m_dir.isValid());
        for (const QString &name :
            {u"hall.jpg"_s, u"Hall.PNG"_s, u"12a_lv.mp3"_s, u"notes.txt"_s, u"take.WAV"_s}) {
            QFile file(m_dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Each file holds one byte, because only names, existence and the difference between a
            // file and a folder are tested.
            file.write("x");
        }
        // A directory with a picture ending, for the rows that expect it to be refused even though
        // its name alone would pass as a picture.
        QVERIFY(QDir(m_dir.path()).mkdir(u"folder.jpg"_s));
    }

    // What a picker of each kind takes from a drag: one existing file of its kind, nothing else.
    void singleFile_data()
    {
        QTest::addColumn<QStringList>("urls"); // names in the temporary folder, or full urls
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("taken"); // the name taken; empty for none
        const int picture = int(Kind::Picture);
        const int audio = int(Kind::Audio);
        QTest::newRow("a picture for a picture")
            << QStringList{u"hall.jpg"_s} << picture << u"hall.jpg"_s;
        QTest::newRow("the ending in any case")
            << QStringList{u"Hall.PNG"_s} << picture << u"Hall.PNG"_s;
        QTest::newRow("a recording for audio")
            << QStringList{u"12a_lv.mp3"_s} << audio << u"12a_lv.mp3"_s;
        QTest::newRow("a wav recording") << QStringList{u"take.WAV"_s} << audio << u"take.WAV"_s;
        QTest::newRow("a picture where audio is asked")
            << QStringList{u"hall.jpg"_s} << audio << QString();
        QTest::newRow("a recording where a picture is asked")
            << QStringList{u"12a_lv.mp3"_s} << picture << QString();
        QTest::newRow("a text file") << QStringList{u"notes.txt"_s} << picture << QString();
        QTest::newRow("two pictures")
            << QStringList{u"hall.jpg"_s, u"Hall.PNG"_s} << picture << QString();
        QTest::newRow("a folder named like a picture")
            << QStringList{u"folder.jpg"_s} << picture << QString();
        QTest::newRow("a file that is not there")
            << QStringList{u"gone.jpg"_s} << picture << QString();
        QTest::newRow("a web address")
            << QStringList{u"https://example.org/hall.jpg"_s} << picture << QString();
        QTest::newRow("nothing") << QStringList() << picture << QString();
    }

    void singleFile()
    {
        QFETCH(QStringList, urls);
        QFETCH(int, kind);
        QFETCH(QString, taken);
        QMimeData mime;
        QList<QUrl> list;
        for (const QString &url : urls)
            list << (url.contains(u':') ? QUrl(url) : QUrl::fromLocalFile(m_dir.filePath(url)));
        mime.setUrls(list);
        // The kind is rebuilt from the int column, which is how the data table stores it.
        const std::optional<QString> file = MediaDrop::singleFileOf(&mime, Kind(kind));
        // An empty optional and an empty expected name both become an empty QString, so a "none"
        // row passes only when nothing is taken; otherwise the full path must match.
        QCOMPARE(file.value_or(QString()), taken.isEmpty() ? QString() : m_dir.filePath(taken));
    }

    // The files of a drag, all or none: a drag holding anything but files is no file drop.
    void localFiles_data()
    {
        QTest::addColumn<QStringList>("urls");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("pictures and a recording") << QStringList{u"hall.jpg"_s, u"12a_lv.mp3"_s}
                                                  << QStringList{u"hall.jpg"_s, u"12a_lv.mp3"_s};
        QTest::newRow("a file and a web address")
            << QStringList{u"hall.jpg"_s, u"https://example.org/a.jpg"_s} << QStringList();
        QTest::newRow("a file and a folder")
            << QStringList{u"hall.jpg"_s, u"folder.jpg"_s} << QStringList();
    }

    void localFiles()
    {
        QFETCH(QStringList, urls);
        QFETCH(QStringList, files);
        QList<QUrl> list;
        for (const QString &url : urls)
            list << (url.contains(u':') ? QUrl(url) : QUrl::fromLocalFile(m_dir.filePath(url)));
        QStringList expected;
        for (const QString &file : files)
            expected << m_dir.filePath(file);
        // The expected paths follow the order of the urls, so the check covers both the order kept
        // for an all-file drag and the empty list returned for a mixed one.
        QCOMPARE(MediaDrop::localFiles(list), expected);
    }

    void kindByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind"); // -1 for none
        QTest::newRow("jpeg") << u"a.jpeg"_s << int(Kind::Picture);
        QTest::newRow("m4a") << u"a.M4A"_s << int(Kind::Audio);
        QTest::newRow("flac") << u"a.flac"_s << int(Kind::Audio);
        QTest::newRow("pdf") << u"a.pdf"_s << -1;
        QTest::newRow("no ending") << u"README"_s << -1;
    }

    void kindByName()
    {
        QFETCH(QString, name);
        QFETCH(int, kind);
        const std::optional<Kind> found = MediaDrop::kindOf(name);
        // A missing kind maps to -1 to fit the column; for example "README" has no ending, so
        // kindOf finds nothing and the row expects -1.
        QCOMPARE(found ? int(*found) : -1, kind);
    }

private:
    // Created once with the test object and shared by every test function.
    QTemporaryDir m_dir;
};

VELKO_TEST_GUILESS_MAIN(MediaDropTest)

} // namespace tst_mediadrop
} // namespace
#include "tst_mediadrop.moc"
