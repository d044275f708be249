/*
 * Tests MediaCopy, which brings a picture or a recording into a project folder under images or
 * audio and picks a name that is free there. Each copies row writes a project and a source file
 * into a temporary folder, asks plan for the target and then runs copy. It checks that copy lands
 * where plan said, that the earlier files are unchanged, that no part-file remains and that the
 * source is intact. Two more slots cover a source already inside the folder and a source that
 * cannot be read.
 */
#include "suiteregistry.h"
#include "core/media/mediacopy.h"

#include <QtTest>

using namespace velko;
using namespace Qt::StringLiterals;

namespace {
namespace tst_mediacopy {

using Files = QMap<QString, QByteArray>;

// mkpath creates the parent folders that nested keys such as "images/hall.jpg/x" need. A failing
// QVERIFY returns from this helper only, and the test is marked failed.
void writeFiles(const QString &root, const Files &files)
{
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QString path = root + u'/' + it.key();
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(it.value());
    }
}

// A file that cannot be opened gives an empty array, so a missing file fails any comparison with
// non-empty bytes.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class MediaCopyTest : public QObject
{
    Q_OBJECT

private slots:
    // Where a file goes, against what the project folder already holds.
    void copies_data()
    {
        QTest::addColumn<Files>("project");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("reserved");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("inPlace");
        // The kind travels through the data table as an int and is cast back to MediaCopy::Kind in
        // copies.
        const int picture = int(MediaCopy::Kind::Picture);
        const int audio = int(MediaCopy::Kind::Audio);
        QTest::newRow("a new picture keeps its name")
            << Files{} << u"hall.jpg"_s << "JPEG"_ba << picture << QStringList()
            << u"/images/hall.jpg"_s << false;
        QTest::newRow("a recording goes to audio")
            << Files{} << u"12a_lv.mp3"_s << "MP3"_ba << audio << QStringList()
            << u"/audio/12a_lv.mp3"_s << false;
        // hall.jpg and hall-2.jpg hold other bytes, so the first free number is 3: numbering
        // starts at 2.
        QTest::newRow("a different file of that name stays, the copy gets a number")
            << Files{{u"images/hall.jpg"_s, "OLD"}, {u"images/hall-2.jpg"_s, "OLDER"}}
            << u"hall.jpg"_s << "NEW"_ba << picture << QStringList() << u"/images/hall-3.jpg"_s
            << false;
        // hall-2.jpg already holds the same bytes, so that file is reused in place and nothing is
        // written, even though hall.jpg differs.
        QTest::newRow("the same bytes under the name are the file already there")
            << Files{{u"images/hall.jpg"_s, "OLD"}, {u"images/hall-2.jpg"_s, "SAME"}}
            << u"hall.jpg"_s << "SAME"_ba << picture << QStringList() << u"/images/hall-2.jpg"_s
            << true;
        // Files of equal size are compared by their content, not their size.
        QTest::newRow("a file of the same size but other bytes is different")
            << Files{{u"audio/a.mp3"_s, "ABCD"}} << u"a.mp3"_s << "ABCE"_ba << audio
            << QStringList() << u"/audio/a-2.mp3"_s << false;
        // A reserved name counts as taken even though no file exists under it.
        QTest::newRow("a name promised to another file of the batch is skipped")
            << Files{} << u"hall.jpg"_s << "NEW"_ba << picture << QStringList{u"/images/hall.jpg"_s}
            << u"/images/hall-2.jpg"_s << false;
        // The number goes before the last dot only.
        QTest::newRow("only the last ending counts")
            << Files{{u"images/hall.final.jpg"_s, "OLD"}} << u"hall.final.jpg"_s << "NEW"_ba
            << picture << QStringList() << u"/images/hall.final-2.jpg"_s << false;
        QTest::newRow("a name without an ending")
            << Files{{u"images/scan"_s, "OLD"}} << u"scan"_s << "NEW"_ba << picture << QStringList()
            << u"/images/scan-2"_s << false;
        // A folder under the wanted name counts as taken; the name moves on to -2.
        QTest::newRow("a folder holding the name is never replaced")
            << Files{{u"images/hall.jpg/x"_s, "X"}} << u"hall.jpg"_s << "NEW"_ba << picture
            << QStringList() << u"/images/hall-2.jpg"_s << false;
    }
    void copies()
    {
        QFETCH(Files, project);
        QFETCH(QString, source);
        QFETCH(QByteArray, bytes);
        QFETCH(int, kind);
        QFETCH(QStringList, reserved);
        QFETCH(QString, stored);
        QFETCH(bool, inPlace);
        QTemporaryDir dir;
        const QString folder = dir.path() + u"/museum"_s;
        writeFiles(folder, project);
        writeFiles(dir.path() + u"/incoming"_s, {{source, bytes}});
        const QString from = dir.path() + u"/incoming/"_s + source;

        // plan writes nothing. copy must then arrive at the same target, which is checked against
        // result.target below.
        const MediaCopy::Target planned
            = MediaCopy::plan(folder, from, MediaCopy::Kind(kind), reserved);
        QCOMPARE(planned.storedPath, stored);
        QCOMPARE(planned.inPlace, inPlace);
        // storedPath starts with "/" and is relative to the folder, so appending it to the folder
        // gives the full path.
        QCOMPARE(planned.fullPath, folder + stored);

        const MediaCopy::Result result
            = MediaCopy::copy(folder, from, MediaCopy::Kind(kind), reserved);
        QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
        QCOMPARE(result.target, planned);
        QCOMPARE(readAll(folder + stored), bytes);
        // Every file the project held before must still have its old bytes, including those whose
        // name the copy might have taken.
        for (auto it = project.cbegin(); it != project.cend(); ++it)
            QCOMPARE(readAll(folder + u'/' + it.key()), it.value());
        // No part-file is left behind.
        const QStringList names
            = QDir(QFileInfo(folder + stored).absolutePath()).entryList(QDir::Files | QDir::Hidden);
        // Part-files are recognised by their ".velko-copy" prefix, and Hidden is included so that
        // dot-files are listed too.
        for (const QString &name : names)
            QVERIFY2(!name.startsWith(u".velko-copy"_s), qPrintable(name));
        QCOMPARE(readAll(from), bytes);
    }

    // A file already inside the folder is referred to where it lies, wherever that is.
    void insideTheFolderIsNotCopied()
    {
        QTemporaryDir dir;
        writeFiles(dir.path(), {{u"photos/old/hall.jpg"_s, "JPEG"}});
        const MediaCopy::Result result = MediaCopy::copy(
            dir.path(), dir.path() + u"/photos/old/hall.jpg"_s, MediaCopy::Kind::Picture);
        QVERIFY(result.error.isEmpty());
        // A file already inside the folder keeps its own path relative to the folder, outside
        // images.
        QVERIFY(result.target.inPlace);
        QCOMPARE(result.target.storedPath, u"/photos/old/hall.jpg"_s);
        // No images folder is created when nothing is copied.
        QVERIFY(!QFileInfo::exists(dir.path() + u"/images"_s));
    }

    // A source that cannot be read names itself, and nothing appears in the folder.
    void unreadableSource()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + u"/museum"_s;
        const MediaCopy::Result result
            = MediaCopy::copy(folder, dir.path() + u"/gone.jpg"_s, MediaCopy::Kind::Picture);
        // The error text names the source file.
        QVERIFY(result.error.contains(u"gone.jpg"_s));
        QVERIFY(!QFileInfo::exists(folder + u"/images/gone.jpg"_s));
        // Listing a folder that does not exist also gives an empty list, so this holds whether or
        // not images was created.
        QCOMPARE(QDir(folder + u"/images"_s).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
};

VELKO_TEST_GUILESS_MAIN(MediaCopyTest)

} // namespace tst_mediacopy
} // namespace
#include "tst_mediacopy.moc"
