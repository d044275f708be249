// velko-cli assets --by-language on a small project whose files have sizes chosen so that each
// total shows which files it counts (tests/support/sizedproject): the table, its JSON, the
// excursions chosen, and a project with a file missing.

#include "clirun.h"
#include "sizedproject.h"
#include "suiteregistry.h"
#include "testsupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace velko::test;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_assetsbylanguage {
using Json = nlohmann::ordered_json;

QString normalized(const QByteArray &json)
{
    return QString::fromStdString(Json::parse(json.toStdString(), nullptr, false).dump(1));
}

class TestAssetsByLanguage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_project;

private slots:
    void init()
    {
        m_project
            = m_dir.filePath(u"project-"_s + QString::number(QDateTime::currentMSecsSinceEpoch()));
        QVERIFY(sizedproject::create(m_project));
    }

    // The totals by hand: the museum is museum.jpg 1000 and the excursions' shared tour.jpg
    // 2000; Main in en tour.jpg 2000 + hall.jpg 40000 + hall-en.mp3 500000 + detail.jpg 8000 +
    // way.png 300 + room.mp3 70000, in lv with hall-lv.mp3 600000 instead; Short the same
    // without room.mp3, and in ru, where no exhibit has audio, 50300. Neither the museum nor
    // Main is offered in ru.
    void table_data()
    {
        QTest::addColumn<QString>("excursions");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("all") << u"all"_s
                             << u"language\tmuseum\tMain\tShort\n"
                                u"en\t3000\t620300\t550300\n"
                                u"lv\t3000\t720300\t650300\n"
                                u"ru\t-\t-\t50300\n"_s
                             << QByteArray(R"({"excursions": ["Main", "Short"], "languages": [
                 {"language": "en", "museum": 3000, "excursions": [620300, 550300]},
                 {"language": "lv", "museum": 3000, "excursions": [720300, 650300]},
                 {"language": "ru", "museum": null, "excursions": [null, 50300]}]})");
        QTest::newRow("the second") << u"1"_s
                                    << u"language\tmuseum\tShort\n"
                                       u"en\t3000\t550300\n"
                                       u"lv\t3000\t650300\n"
                                       u"ru\t-\t50300\n"_s
                                    << QByteArray(R"({"excursions": ["Short"], "languages": [
                 {"language": "en", "museum": 3000, "excursions": [550300]},
                 {"language": "lv", "museum": 3000, "excursions": [650300]},
                 {"language": "ru", "museum": null, "excursions": [50300]}]})");
        QTest::newRow("none") << u"none"_s
                              << u"language\tmuseum\n"
                                 u"en\t1000\n"
                                 u"lv\t1000\n"_s
                              << QByteArray(R"({"excursions": [], "languages": [
                 {"language": "en", "museum": 1000, "excursions": []},
                 {"language": "lv", "museum": 1000, "excursions": []}]})");
    }

    void table()
    {
        QFETCH(QString, excursions);
        QFETCH(QString, text);
        QFETCH(QByteArray, json);
        CliRun run
            = runCli({u"assets"_s, m_project, u"--by-language"_s, u"--excursions"_s, excursions});
        QCOMPARE(run.code, 0);
        QCOMPARE(QString::fromUtf8(run.out), text);
        run = runCli({u"assets"_s, m_project, u"--by-language"_s, u"--json"_s, u"--excursions"_s,
            excursions});
        QCOMPARE(run.code, 0);
        QCOMPARE(normalized(run.out), normalized(json));
    }

    // Without the option the files are listed as before, one line each.
    void plainListUnchanged()
    {
        const CliRun run = runCli({u"assets"_s, m_project});
        QCOMPARE(run.code, 0);
        const QStringList lines = QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), sizedproject::assetSizes().size());
        for (const QString &line : lines) {
            const QStringList fields = line.split(u'\t');
            QCOMPARE(fields.size(), 3);
            QCOMPARE(fields.at(1).toLongLong(), sizedproject::assetSizes().value(fields.at(0)));
        }
    }

    // A missing file is a problem of the project, as for the other commands, not a smaller
    // total.
    void missingFileRefused()
    {
        QVERIFY(QFile::remove(m_project + u"/audio/room.mp3"_s));
        const CliRun run = runCli({u"assets"_s, m_project, u"--by-language"_s});
        QCOMPARE(run.code, 1);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.contains("Selected path to the file: /audio/room.mp3"), run.err.data());
    }

    void helpNamesTheOption()
    {
        const CliRun run = runCli({u"assets"_s, u"--help"_s});
        QCOMPARE(run.code, 0);
        QVERIFY(run.out.contains("--by-language"));
    }
};

VELKO_TEST_GUILESS_MAIN(TestAssetsByLanguage)

} // namespace tst_assetsbylanguage
} // namespace
#include "tst_assetsbylanguage.moc"
