// velko-cli media import on the golden project: the table, a dry run that writes nothing, the
// matches imported, conflicts only when asked, and wrong command lines.

#include "clirun.h"
#include "goldenproject.h"
#include "suiteregistry.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace velko::test;
using namespace Qt::StringLiterals;

namespace {
namespace tst_mediaimportcli {
using Json = nlohmann::ordered_json;

class TestMediaImportCli : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Each test gets a new project from init.
    QString m_project;
    // The delivery folder that the import reads from. Its name shares the project's random number.
    QString m_source;

    // The raw bytes are returned, so before/after comparisons catch any rewrite, even one that
    // leaves the JSON equivalent.
    QByteArray exhibitsFile() const { return fileContent(m_project + u"/texts/exhibits.json"_s); }

    // The form value of the exhibit at the position, as stored.
    QString stored(int position, const std::string &field) const
    {
        // The file is parsed again on every call, so each check sees what the last command wrote.
        // at(position) throws on a missing exhibit.
        const Json json = Json::parse(exhibitsFile().toStdString());
        // A missing field gives a null Json. Null, like any value that is not a string, is
        // returned as an empty QString.
        const Json &value = json.at(position).at("formFields").value(field, Json());
        return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
    }

private slots:
    void init()
    {
        // One random number names both folders, so the project and its delivery folder belong
        // together and differ from those of other tests.
        const QString run = QString::number(QRandomGenerator::global()->generate());
        m_project = m_dir.filePath(u"p"_s + run);
        m_source = m_dir.filePath(u"delivery"_s + run);
        QVERIFY(goldenproject::create(m_project));
        // The second exhibit has no number in the golden project.
        QVERIFY(goldenproject::setFormValue(
            m_project, u"exhibits.json"_s, 1, u"ExhibitNumber"_s, u"12a"_s));
        // The content is a short marker, so imports can later check byte for byte which file was
        // copied.
        putFile(m_source + u"/12a.jpg"_s, "PHOTO-12A");
        putFile(m_source + u"/12a_en.mp3"_s, "EN-12A");
        // This gives exhibit 12a a Latvian recording, but that exhibit already uses
        // /audio/room-lv.mp3, so the file counts as a conflict.
        putFile(m_source + u"/LV_12a.mp3"_s, "LV-12A");
        // Number 12 belongs to the first exhibit, which already has /images/hall.jpg, so this
        // photo is a conflict too.
        putFile(m_source + u"/12.jpg"_s, "PHOTO-12");
        // 112a ends in 12a but names no exhibit. Matching must therefore take the whole number,
        // not a part of it.
        putFile(m_source + u"/112a.jpg"_s, "OTHER");
        // Not a picture or a recording, so it is unmatched with the reason not-media.
        putFile(m_source + u"/notes.txt"_s, "TEXT");
    }

    void dryRunShowsTheTableAndWritesNothing()
    {
        // A snapshot taken before the run, so the dry run can be shown to leave exhibits.json
        // byte-identical.
        const QByteArray before = exhibitsFile();
        const CliRun run
            = runCli({u"media"_s, u"import"_s, m_project, m_source, u"--dry-run"_s, u"--json"_s});
        QCOMPARE(run.code, 0);
        const Json json = Json::parse(run.out.toStdString());
        QMap<QString, QString> statuses;
        // Status and reason are joined with "/". Matches and conflicts carry an empty reason,
        // which gives "match/" and "conflict/".
        for (const Json &row : json["rows"])
            statuses.insert(QString::fromStdString(row["file"].get<std::string>()),
                QString::fromStdString(
                    row["status"].get<std::string>() + "/" + row["reason"].get<std::string>()));
        const QMap<QString, QString> expected{{u"12a.jpg"_s, u"match/"_s},
            {u"12a_en.mp3"_s, u"match/"_s}, {u"LV_12a.mp3"_s, u"conflict/"_s},
            {u"12.jpg"_s, u"conflict/"_s}, {u"112a.jpg"_s, u"unmatched/no-such-number"_s},
            {u"notes.txt"_s, u"unmatched/not-media"_s}};
        QCOMPARE(statuses, expected);
        // The two counters agree with the table: two match rows and two conflict rows.
        QCOMPARE(json["matches"].get<int>(), 2);
        QCOMPARE(json["conflicts"].get<int>(), 2);
        QCOMPARE(exhibitsFile(), before);
        // A dry run copies no media into the project either.
        QVERIFY(!QFileInfo::exists(m_project + u"/images/12a.jpg"_s));

        // The same dry run without --json prints the human-readable table, checked here by its
        // reason, conflict and dry-run wording.
        const CliRun table = runCli({u"media"_s, u"import"_s, m_project, m_source, u"--dry-run"_s});
        QCOMPARE(table.code, 0);
        QVERIFY(table.out.contains("no exhibit has the number 112a"));
        QVERIFY(table.out.contains("Conflict: replaces /audio/room-lv.mp3"));
        QVERIFY(table.out.contains("Dry run"));
        QCOMPARE(exhibitsFile(), before);
    }

    // Matches are imported; a conflict keeps the exhibit's file unless asked to replace it.
    void imports_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("matches only") << false;
        QTest::newRow("conflicts replaced") << true;
    }
    void imports()
    {
        QFETCH(bool, replace);
        // Without --replace-conflicts only the two matches are imported.
        QStringList arguments{u"media"_s, u"import"_s, m_project, m_source};
        if (replace)
            arguments << u"--replace-conflicts"_s;
        const CliRun run = runCli(arguments);
        QVERIFY2(run.code == 0, run.err.constData());
        // The source file name is kept. Only the folder, /images or /audio, depends on the kind of
        // file.
        QCOMPARE(stored(1, "ExhibitPhoto"), u"/images/12a.jpg"_s);
        QCOMPARE(stored(1, "ExhibitAudioPath en"), u"/audio/12a_en.mp3"_s);
        QCOMPARE(stored(1, "ExhibitAudioPath lv"),
            replace ? u"/audio/LV_12a.mp3"_s : u"/audio/room-lv.mp3"_s);
        // The first exhibit's photo changes only when conflicts are replaced, from
        // /images/hall.jpg to /images/12.jpg.
        QCOMPARE(stored(0, "ExhibitPhoto"), replace ? u"/images/12.jpg"_s : u"/images/hall.jpg"_s);
        // The import fills photo and audio fields but leaves the exhibit's number as set in init.
        QCOMPARE(stored(1, "ExhibitNumber"), u"12a"_s);
        QCOMPARE(fileContent(m_project + u"/images/12a.jpg"_s), "PHOTO-12A"_ba);
        // A conflict that is not replaced copies nothing into the project.
        QCOMPARE(QFileInfo::exists(m_project + u"/audio/LV_12a.mp3"_s), replace);
        // The replaced file stays in the folder.
        QVERIFY(QFileInfo::exists(m_project + u"/images/hall.jpg"_s));
        // 2 matches alone, or 2 matches plus 2 replaced conflicts, which gives 4.
        QVERIFY(run.out.contains(replace ? "Imported: 4" : "Imported: 2"));
    }

    void wrongCommandLines_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // Data functions run before init, so m_project and m_source do not exist yet. The rows
        // hold PROJECT and SOURCE, which the test swaps for the real paths.
        QTest::newRow("no source") << QStringList{u"media"_s, u"import"_s, u"PROJECT"_s};
        QTest::newRow("source missing")
            << QStringList{u"media"_s, u"import"_s, u"PROJECT"_s, u"/no/such/folder"_s};
        QTest::newRow("project missing")
            << QStringList{u"media"_s, u"import"_s, u"/no/such/project"_s, u"SOURCE"_s};
        QTest::newRow("unknown option")
            << QStringList{u"media"_s, u"import"_s, u"PROJECT"_s, u"SOURCE"_s, u"--force"_s};
    }
    void wrongCommandLines()
    {
        QFETCH(QStringList, arguments);
        arguments.replaceInStrings(u"PROJECT"_s, m_project);
        arguments.replaceInStrings(u"SOURCE"_s, m_source);
        const QByteArray before = exhibitsFile();
        // Each wrong command line exits with 2 and leaves exhibits.json untouched.
        QCOMPARE(runCli(arguments).code, 2);
        QCOMPARE(exhibitsFile(), before);
    }

    void helpNamesTheConflictOption()
    {
        const CliRun run = runCli({u"media"_s, u"import"_s, u"--help"_s});
        QCOMPARE(run.code, 0);
        QVERIFY(run.out.contains("--replace-conflicts"));
        // The help must show the usage line with both positional arguments.
        QVERIFY(run.out.contains("media import FOLDER SOURCE"));
    }
};

VELKO_TEST_GUILESS_MAIN(TestMediaImportCli)

} // namespace tst_mediaimportcli
} // namespace
#include "tst_mediaimportcli.moc"
