// velko-cli media check on the golden project given real pictures and recordings: one line per
// file with its figures, the warnings after them, JSON, and exit codes that warnings leave at 0.

#include "clirun.h"
#include "goldenproject.h"
#include "mediasamples.h"
#include "suiteregistry.h"
#include "testsupport.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace velko::test;
using namespace Qt::StringLiterals;

namespace {
namespace tst_mediacheckcli {
using Json = nlohmann::ordered_json;
using Files = QMap<QString, QString>;

// Real media for every asset of the golden project, none of which gives a warning.
Files cleanMedia()
{
    // The seven keys are paths relative to the project folder. Each value is handed unchanged to
    // mediaSample through useMedia. The listing in listsFilesThenWarnings shows these files in
    // this same order.
    return {{u"/images/museum.jpg"_s, u"jpeg:800x600"_s},
        {u"/images/tour.jpg"_s, u"jpeg:640x480"_s}, {u"/images/hall.jpg"_s, u"jpeg:640x480"_s},
        {u"/audio/hall.mp3"_s, u"fixture:tone-4s.mp3"_s},
        {u"/images/detail.jpg"_s, u"jpeg:100x100"_s}, {u"/images/way.png"_s, u"png:300x200"_s},
        {u"/audio/room-lv.mp3"_s, u"fixture:tone-1s.mp3"_s}};
}

// The same with a picture too large, a WAV recording under an .mp3 name and a file nothing uses.
Files mediaWithWarnings()
{
    // QMap::insert replaces the value of a key that is already there. So tour.jpg and room-lv.mp3
    // keep their keys and get other content, while old.jpg is added as an eighth key that no asset
    // of the golden project names.
    Files files = cleanMedia();
    files.insert(u"/images/tour.jpg"_s, u"jpeg:4500x300"_s);
    files.insert(u"/audio/room-lv.mp3"_s, u"wav:1500"_s);
    files.insert(u"/images/old.jpg"_s, u"jpeg:10x10"_s);
    return files;
}

// Every test function, and every row of a data-driven one, gets its own golden project inside the
// one temporary folder. That folder lives as long as the object, so the projects of earlier tests
// stay on disk until the suite ends.
class TestMediaCheckCli : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Set by init before each test. It is the absolute project folder that every command line and
    // every useMedia path is built on.
    QString m_project;

    // Each key starts with "/", so plain concatenation puts the sample inside the project, for
    // example m_project + "/images/tour.jpg".
    void useMedia(const Files &files)
    {
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            putFile(m_project + it.key(), mediaSample(it.value()));
    }

private slots:
    void init()
    {
        // A random number in the folder name keeps the project of one test from meeting the files
        // left by another in the shared temporary folder.
        m_project
            = m_dir.filePath(u"p"_s + QString::number(QRandomGenerator::global()->generate()));
        QVERIFY(goldenproject::create(m_project));
    }

    void listsFilesThenWarnings()
    {
        useMedia(mediaWithWarnings());
        // The run has three warnings but must still exit with 0.
        const CliRun run = runCli({u"media"_s, u"check"_s, m_project});
        QCOMPARE(run.code, 0);
        // The output ends with a newline, so the split leaves a trailing empty string. That is why
        // expected ends in u""_s. The other empty entry is the blank line between the file list
        // and the warnings, which makes 8 + 1 + 3 + 1 = 13 lines in all.
        const QStringList lines = QString::fromUtf8(run.out).split(u'\n');
        // Every entry is a regular expression, so dots in names are escaped. The sizes of
        // generated pictures vary and are matched with \d+, while the two recordings have exact
        // byte counts. Only old.jpg carries the "unused" column, and the parts of warnings that
        // are not pinned are matched with ".*".
        const QStringList expected{uR"(/images/museum\.jpg\t\d+\tjpeg 800×600)"_s,
            uR"(/images/tour\.jpg\t\d+\tjpeg 4500×300)"_s,
            uR"(/images/hall\.jpg\t\d+\tjpeg 640×480)"_s,
            uR"(/audio/hall\.mp3\t16527\tmp3 00:04 32 kb/s 22050 Hz 1 ch)"_s,
            uR"(/images/detail\.jpg\t\d+\tjpeg 100×100)"_s,
            uR"(/images/way\.png\t\d+\tpng 300×200)"_s,
            uR"(/audio/room-lv\.mp3\t24044\tpcm_s16le 00:01 128 kb/s 8000 Hz 1 ch)"_s,
            uR"(/images/old\.jpg\t\d+\tjpeg 10×10\tunused)"_s, u""_s,
            uR"(warning: /images/tour\.jpg is 4500 × 300 pixels, .* Used by: excursion “Main”\.)"_s,
            uR"(warning: /audio/room-lv\.mp3 is WAV audio, .* Used by: exhibit “Amber room” \(lv\)\.)"_s,
            uR"(warning: /images/old\.jpg lies in the project folder, but nothing published uses it\.)"_s,
            u""_s};
        // The line count is compared first, so a missing or extra line fails here instead of
        // shifting every later match.
        QCOMPARE(lines.size(), expected.size());
        // The pattern is anchored with ^ and $, so it must cover the whole line. On failure the
        // line itself is printed.
        for (qsizetype i = 0; i < lines.size(); ++i)
            QVERIFY2(QRegularExpression(u'^' + expected.at(i) + u'$').match(lines.at(i)).hasMatch(),
                qPrintable(lines.at(i)));
    }

    void json_data()
    {
        QTest::addColumn<Files>("files");
        QTest::addColumn<QStringList>("warnings");
        // The clean row must give an empty warnings list. The other row gives three entries, each
        // written as kind, a space, then file, in the order the CLI reports them.
        QTest::newRow("clean") << cleanMedia() << QStringList();
        QTest::newRow("warnings") << mediaWithWarnings()
                                  << QStringList{u"largePicture /images/tour.jpg"_s,
                                         u"audioFormat /audio/room-lv.mp3"_s,
                                         u"unused /images/old.jpg"_s};
    }

    void json()
    {
        QFETCH(Files, files);
        QFETCH(QStringList, warnings);
        useMedia(files);
        const CliRun run = runCli({u"media"_s, u"check"_s, m_project, u"--json"_s});
        QCOMPARE(run.code, 0);
        // With exceptions turned off, text that is not JSON gives a discarded value instead of
        // throwing, and the next line checks for it.
        const Json json = Json::parse(run.out.toStdString(), nullptr, false);
        QVERIFY(!json.is_discarded());
        QStringList names;
        for (const Json &file : json["files"])
            names.append(QString::fromStdString(file["name"].get<std::string>()));
        // The expected order is the golden project's asset order. The unused old.jpg is appended
        // last, and only in the row that wrote it.
        QStringList expectedNames = goldenproject::assetNames();
        if (files.contains(u"/images/old.jpg"_s))
            expectedNames.append(u"/images/old.jpg"_s);
        QCOMPARE(names, expectedNames);
        // The whole object is compared as the compact dump of an ordered_json. Key order, spacing
        // and every figure are therefore part of the check. The middle piece uses the j delimiter
        // because its text holds `)"`, which would end a plain raw string.
        const std::string hall
            = R"({"name":"/audio/hall.mp3","kind":"audio","size":16527,"used":true,)"
              R"j("items":["exhibit 12 “Great hall” (en)","exhibit 12 “Great hall” (lv)"],)j"
              R"("format":"mp3","codec":"mp3","durationMs":4075,"bitrate":32000,)"
              R"("sampleRate":22050,"channels":1})";
        // Index 3 is /audio/hall.mp3, the fourth asset in both media sets.
        QCOMPARE(json["files"][3].dump(), hall);
        QCOMPARE(json["files"][0]["width"].get<int>(), 800);
        QCOMPARE(json["files"][0]["height"].get<int>(), 600);
        QStringList found;
        // Each warning is reduced to "kind file", so the comparison checks both the kinds and
        // their order.
        for (const Json &warning : json["warnings"])
            found.append(QString::fromStdString(
                warning["kind"].get<std::string>() + ' ' + warning["file"].get<std::string>()));
        QCOMPARE(found, warnings);
    }

    void usage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("said");
        // Usage errors exit with 2, while --help exits with 0. The help text itself states that
        // warnings keep the exit code at 0.
        QTest::newRow("help") << QStringList{u"media"_s, u"check"_s, u"--help"_s} << 0
                              << u"Warnings do not change the exit code (0)"_s;
        QTest::newRow("no folder")
            << QStringList{u"media"_s, u"check"_s} << 2 << u"the project folder is missing"_s;
        QTest::newRow("no such folder")
            << QStringList{u"media"_s, u"check"_s, u"/nonexistent/museum"_s} << 2
            << u"/nonexistent/museum is not a folder"_s;
        QTest::newRow("two folders")
            << QStringList{u"media"_s, u"check"_s, u"a"_s, u"b"_s} << 2 << u"only one"_s;
        QTest::newRow("an unknown option")
            << QStringList{u"media"_s, u"check"_s, u"a"_s, u"--dry-run"_s} << 2 << u"dry-run"_s;
    }

    void usage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, said);
        const CliRun run = runCli(arguments);
        QCOMPARE(run.code, code);
        // The message may be written to either stream, so stdout and stderr are searched together.
        const QByteArray written = run.out + run.err;
        QVERIFY2(QString::fromUtf8(written).contains(said), written.constData());
    }
};

VELKO_TEST_GUILESS_MAIN(TestMediaCheckCli)

} // namespace tst_mediacheckcli
} // namespace
#include "tst_mediacheckcli.moc"
