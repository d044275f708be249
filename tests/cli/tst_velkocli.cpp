// velko-cli run as the author's pipeline would run it: its commands, outputs and exit codes on
// the golden project, and whole publications against the local guide service over TLS.

#include "clirun.h"
#include "goldenproject.h"
#include "guideserviceprocess.h"
#include "servicefaults.h"
#include "suiteregistry.h"
#include "testsupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace velko::test;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_velkocli {
using Json = nlohmann::ordered_json;

// The JSON text re-indented, for comparing a whole document with a readable difference.
QString normalized(const QByteArray &json)
{
    // Parsing and dumping with an indent of 1 turns any formatting into one layout, so QCOMPARE
    // shows a line-by-line difference. ordered_json keeps the parsed key order, so two documents
    // whose keys are in a different order still compare unequal. Text that is not JSON makes parse
    // throw.
    return QString::fromStdString(Json::parse(json.toStdString()).dump(1));
}

// Proves that a command left the project's documents alone. It hashes only the files directly
// inside the texts subfolder, hidden ones included but not subfolders. Each full path goes in
// followed by that file's bytes.
QByteArray folderDigest(const QString &folder)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    QDirIterator files(folder + u"/texts"_s, QDir::Files | QDir::Hidden);
    QStringList names;
    while (files.hasNext())
        names.append(files.next());
    // Sorting makes the digest independent of the order the iterator returns files in. Because
    // full paths are hashed, digests are only comparable for the same folder.
    names.sort();
    for (const QString &name : names)
        hash.addData(name.toUtf8() + fileContent(name));
    return hash.result().toHex();
}

// One guide service runs for the whole suite. Each test function gets a fresh golden project and
// an empty fault list from init. Log marks keep one test's service entries apart from those of
// earlier tests.
class TestVelkoCli : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Recreated by init for each test function, so edits such as removed files or changed values
    // never reach the next test.
    QString m_project;
    // The certificate file that publish passes with --ca-file, written once for the suite's
    // service.
    QString m_caFile;
    // Shared by every test. Its stored assets persist between tests, which is why several tests
    // make file contents unique before publishing.
    std::unique_ptr<GuideServiceProcess> m_service;

    // The input bytes become the command's standard input. Environment entries are NAME=value
    // strings, as noBus shows.
    static CliRun cli(const QStringList &arguments, const QByteArray &input = {},
        const QStringList &environment = {})
    {
        return runCli(arguments, input, environment);
    }

    // The extra arguments follow --key-stdin. An empty key falls back to the golden museum key, so
    // this helper cannot send an empty key. The newline ends the key's line on standard input.
    CliRun publish(const QStringList &extra = {}, const QByteArray &key = {})
    {
        return cli(QStringList{u"publish"_s, m_project, u"--service"_s, m_service->baseUrl(),
                       u"--ca-file"_s, m_caFile, u"--key-stdin"_s}
                + extra,
            (key.isEmpty() ? goldenproject::kMuseumKey.toUtf8() : key) + "\n");
    }

    // The asset paths the service logged as uploaded after the given log mark.
    QStringList uploadedSince(int mark) const { return m_service->uploadedSince(mark); }

private slots:
    // The service starts with the golden museum's id and key and stores under the temporary
    // folder. If it fails to start, the suite stops with the service's own error text.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_service = std::make_unique<GuideServiceProcess>(
            goldenproject::kMuseumId, goldenproject::kMuseumKey, m_dir.filePath(u"service"_s));
        QVERIFY2(m_service->start(), qPrintable(m_service->lastError()));
        m_caFile = m_dir.filePath(u"service.pem"_s);
        QVERIFY(m_service->writeCaFile(m_caFile));
    }

    void init()
    {
        // Faults set by a failing test would otherwise still be active for the next one.
        m_service->setFaults(nlohmann::json::array());
        // Names the folder by the current millisecond, so each test function works on its own
        // copy.
        m_project
            = m_dir.filePath(u"project-"_s + QString::number(QDateTime::currentMSecsSinceEpoch()));
        QVERIFY(goldenproject::create(m_project));
    }

    // Exit code 0 goes with help on standard output; code 2 goes with a usage message on standard
    // error.
    void usage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("shows");
        QTest::newRow("help") << QStringList{u"--help"_s} << 0 << u"publish"_s;
        QTest::newRow("command help")
            << QStringList{u"validate"_s, u"--help"_s} << 0 << u"--excursions"_s;
        QTest::newRow("publish help")
            << QStringList{u"publish"_s, u"--help"_s} << 0 << u"--key-stdin"_s;
        // No arguments at all counts as a usage error, not as a request for help.
        QTest::newRow("nothing") << QStringList{} << 2 << u"a command is missing"_s;
        QTest::newRow("unknown command")
            << QStringList{u"upload"_s, u"x"_s} << 2 << u"unknown command"_s;
        QTest::newRow("no folder") << QStringList{u"build"_s} << 2 << u"folder is missing"_s;
        // build does not accept --json, although validate, languages and assets do.
        QTest::newRow("unknown option")
            << QStringList{u"build"_s, u"x"_s, u"--json"_s} << 2 << u"json"_s;
        // "de" is refused as a usage error, while "ru" is accepted in
        // problemsAsTheExportShowsThem.
        QTest::newRow("bad language")
            << QStringList{u"validate"_s, u"x"_s, u"--lang"_s, u"de"_s} << 2 << u"--lang"_s;
    }

    void usage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, shows);
        const CliRun run = cli(arguments);
        QCOMPARE(run.code, code);
        // The expected text is looked for on standard output for code 0 and on standard error
        // otherwise. On failure, both streams are printed.
        QVERIFY2(QString::fromUtf8(code == 0 ? run.out : run.err).contains(shows),
            (run.out + run.err).constData());
    }

    // The golden project has one excursion, at position 0. That is why "0,1" fails with code 2.
    // The languages column holds one inner list per selected excursion, and failing rows leave it
    // empty because it is never read.
    void excursionList_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("languages");
        QTest::newRow("all") << u"all"_s << 0 << u"[[\"en\",\"lv\"]]"_s;
        QTest::newRow("position 0") << u"0"_s << 0 << u"[[\"en\",\"lv\"]]"_s;
        QTest::newRow("none") << u"none"_s << 0 << u"[]"_s;
        QTest::newRow("beyond the list") << u"0,1"_s << 2 << QString();
        QTest::newRow("not a number") << u"first"_s << 2 << QString();
    }

    void excursionList()
    {
        QFETCH(QString, list);
        QFETCH(int, code);
        QFETCH(QString, languages);
        const CliRun run = cli({u"languages"_s, m_project, u"--json"_s, u"--excursions"_s, list});
        QCOMPARE(run.code, code);
        // The compact dump is compared as a string, so the expected strings must be written
        // without spaces, as nlohmann's dump() writes them.
        if (code == 0)
            QCOMPARE(QString::fromStdString(
                         Json::parse(run.out.toStdString())["excursionsAvailableLanguages"].dump()),
                languages);
    }

    void validProject()
    {
        // Taken before any command runs and compared at the end. This covers every command here,
        // including the refused build.
        const QByteArray before = folderDigest(m_project);
        // A valid project prints nothing in text form and an empty JSON array with --json, both
        // with exit code 0.
        CliRun run = cli({u"validate"_s, m_project});
        QCOMPARE(run.code, 0);
        QCOMPARE(run.out, QByteArray());
        run = cli({u"validate"_s, m_project, u"--json"_s});
        QCOMPARE(run.code, 0);
        QCOMPARE(run.out.trimmed(), QByteArray("[]"));

        run = cli({u"languages"_s, m_project, u"--json"_s});
        QCOMPARE(run.code, 0);
        QCOMPARE(normalized(run.out), normalized(R"({
            "excursionsAvailableLanguages": [["en", "lv"]],
            "museumAvailableLanguages": ["en", "lv"],
            "possibleMuseumPageLanguages": ["en"],
            "possibleMuseumDescriptionLanguages": ["en"]})"));

        run = cli({u"assets"_s, m_project, u"--json"_s});
        QCOMPARE(run.code, 0);
        // Built from the golden project's own asset list in its order. The comparison is of whole
        // arrays, so the command must list assets in that same order with name, size and hex MD5.
        Json expected = Json::array();
        for (const QString &name : goldenproject::assetNames()) {
            const QByteArray content = goldenproject::assetContent(name);
            expected.push_back({{"name", name.toStdString()}, {"size", content.size()},
                {"md5",
                    QCryptographicHash::hash(content, QCryptographicHash::Md5)
                        .toHex()
                        .toStdString()}});
        }
        QCOMPARE(normalized(run.out), QString::fromStdString(expected.dump(1)));

        // The document, byte for byte as it would be sent: compact JSON.
        run = cli({u"build"_s, m_project});
        QCOMPARE(run.code, 0);
        QCOMPARE(normalized(run.out), normalized(goldenproject::expectedDocument()));
        // Re-dumping the parsed output compactly must reproduce its exact bytes. Since the key
        // order is kept, this checks the formatting: no whitespace added anywhere.
        QCOMPARE(run.out, QByteArray::fromStdString(Json::parse(run.out.toStdString()).dump()));
        const QString output = m_dir.filePath(u"out/full.json"_s);
        // The out folder is created here, so this step checks only that -o writes the same bytes
        // as standard output.
        QDir().mkpath(m_dir.filePath(u"out"_s));
        QCOMPARE(cli({u"build"_s, m_project, u"-o"_s, output}).code, 0);
        QCOMPARE(fileContent(output), run.out);
        // Never over a document of the project.
        const CliRun refused
            = cli({u"build"_s, m_project, u"-o"_s, m_project + u"/texts/museum.json"_s});
        // Pointing -o at a project document is a usage error (code 2), and the digest shows the
        // file was not touched.
        QCOMPARE(refused.code, 2);
        QCOMPARE(folderDigest(m_project), before);
    }

    void problemsAsTheExportShowsThem()
    {
        // Two problems at once: a museum key shorter than the 30 characters the message asks for,
        // and a referenced image removed from disk. They must be reported in this order.
        QVERIFY(goldenproject::setFormValue(
            m_project, u"museum.json"_s, 0, u"MuseumKey"_s, u"short"_s));
        QVERIFY(QFile::remove(m_project + u"/images/tour.jpg"_s));
        CliRun run = cli({u"validate"_s, m_project, u"--json"_s});
        QCOMPARE(run.code, 1);
        const Json problems = Json::array(
            {{{"title", "Museum"}, {"text", "MuseumKey The key length must be 30 characters"}},
                {{"title", "Can\x27t find the file"},
                    {"text", "Selected path to the file: /images/tour.jpg"}}});
        QCOMPARE(normalized(run.out), QString::fromStdString(problems.dump(1)));
        run = cli({u"validate"_s, m_project});
        QCOMPARE(run.code, 1);
        // The text form prints each problem's title, then its text indented by two spaces.
        QCOMPARE(QString::fromUtf8(run.out),
            u"Museum\n  MuseumKey The key length must be 30 characters\n"
            u"Can't find the file\n  Selected path to the file: /images/tour.jpg\n"_s);
        // --lang changes only the wording; the problem list and exit code stay the same.
        run = cli({u"validate"_s, m_project, u"--lang"_s, u"ru"_s, u"--json"_s});
        QCOMPARE(run.code, 1);
        QCOMPARE(
            QString::fromStdString(Json::parse(run.out.toStdString())[0]["title"]), u"Музей"_s);
        // The other commands refuse with the problems on standard error.
        for (const QString &command : {u"languages"_s, u"assets"_s, u"build"_s}) {
            // With problems, the other commands write nothing to standard output and exit 1,
            // reporting the problems on standard error.
            run = cli({command, m_project});
            QCOMPARE(run.code, 1);
            QVERIFY(run.out.isEmpty());
            QVERIFY(run.err.contains("Selected path to the file: /images/tour.jpg"));
        }
    }

    void noExcursionsSaved()
    {
        // Removes the project's only excursion document. The reported problem carries the heading
        // text "Excursions" in its text field.
        QVERIFY(QFile::remove(m_project + u"/texts/excursion.json"_s));
        const CliRun run = cli({u"validate"_s, m_project, u"--json"_s});
        QCOMPARE(run.code, 1);
        const Json problems = Json::array(
            {{{"title", "You haven\x27t saved any excursions yet"}, {"text", "Excursions"}}});
        QCOMPARE(normalized(run.out), QString::fromStdString(problems.dump(1)));
    }

    void whyExplainsMissingLanguages()
    {
        // Route 0 gets a Russian text and lists ru among its languages. The expected output names
        // exhibits 0 and 1 as the steps lacking ru, so ru cannot be offered for the excursion.
        QVERIFY(goldenproject::setFormValue(
            m_project, u"routes.json"_s, 0, u"RouteText ru"_s, u"Налево."_s));
        QVERIFY(goldenproject::setLanguages(
            m_project, u"routes.json"_s, 0, {u"en"_s, u"lv"_s, u"ru"_s}));
        CliRun run = cli({u"languages"_s, m_project, u"--why"_s});
        QCOMPARE(run.code, 0);
        // In text form, each missing language is a line indented six spaces naming the steps that
        // lack it.
        QVERIFY2(run.out.contains("      ru: exhibit 0, exhibit 1\n"), run.out.constData());
        run = cli({u"languages"_s, m_project, u"--why"_s, u"--json"_s});
        // missingLanguages holds one list per excursion. Each entry gives the language, the steps
        // as kind and index, and the same line the text form prints.
        QCOMPARE(normalized(QByteArray::fromStdString(
                     Json::parse(run.out.toStdString())["missingLanguages"].dump())),
            normalized(R"([[{"language": "ru", "steps": [{"kind": "exhibit", "index": 0},
                     {"kind": "exhibit", "index": 1}], "text": "ru: exhibit 0, exhibit 1"}]])"));
    }

    void withoutKeyringTheChecksStillWork()
    {
        // No session bus: the keyring cannot be reached.
        const QStringList noBus{u"DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus"_s};
        // The museum key is blanked in the project. Every command must still succeed with exactly
        // one warning, since the key cannot be fetched from the keyring either.
        QVERIFY(
            goldenproject::setFormValue(m_project, u"museum.json"_s, 0, u"MuseumKey"_s, {}, true));
        for (const QString &command : {u"validate"_s, u"languages"_s, u"assets"_s, u"build"_s}) {
            const CliRun run = cli({command, m_project}, {}, noBus);
            QCOMPARE(run.code, 0);
            // count("warning") counts the lowercase substring, so a capitalized "Warning" would
            // not be counted.
            QCOMPARE(run.err.count("warning"), 1);
        }
    }

    void publishesOnlyWhatChanged()
    {
        // The first publication uploads every asset and one document, and the stored document must
        // match the golden expectation.
        int mark = m_service->logMark();
        CliRun run = publish();
        QCOMPARE(run.code, 0);
        QVERIFY2(run.err.contains("Downloading: /images/museum.jpg"), run.err.constData());
        QVERIFY(run.err.contains("Sent 7 of 7 files"));
        QCOMPARE(uploadedSince(mark), goldenproject::assetNames());
        QCOMPARE(m_service->logEntries(u"document"_s, mark).size(), 1);
        const QString stored = QString::fromStdString(
            m_service->logEntries(u"document"_s, mark).at(0)["file"].get<std::string>());
        QCOMPARE(normalized(fileContent(stored)), normalized(goldenproject::expectedDocument()));

        mark = m_service->logMark();
        // With nothing changed, no asset is uploaded, but the document is still sent once.
        QCOMPARE(publish().code, 0);
        QVERIFY(uploadedSince(mark).isEmpty());
        QCOMPARE(m_service->logEntries(u"document"_s, mark).size(), 1);

        // The new content is 13 bytes ("new narration": 3 + 1 + 9), which is the size the dry run
        // prints after the tab.
        putFile(m_project + u"/audio/hall.mp3"_s, "new narration");
        // This mark covers both the dry run and the real run that follows. The dry run uploads
        // nothing, so the final comparison sees only the real run's single upload.
        mark = m_service->logMark();
        run = publish({u"--dry-run"_s});
        QCOMPARE(run.code, 0);
        QCOMPARE(run.out, QByteArray("/audio/hall.mp3\t13\n"));
        // It says what it did: the one authenticated listing, and nothing else.
        QVERIFY2(run.err.endsWith("Dry run: asked the service which files it holds; 1 file(s) "
                                  "would be uploaded, then the document; nothing uploaded or "
                                  "published.\n"),
            run.err.constData());
        // The dry run's only request is the authorized asset listing, so neither the upload nor
        // the document endpoint is touched.
        const QList<nlohmann::json> requests = m_service->logEntries(u"request"_s, mark);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(QString::fromStdString(requests.at(0)["path"].get<std::string>()),
            u"/admin/assets_info"_s);
        QVERIFY(requests.at(0)["authorized"].get<bool>());
        QCOMPARE(publish().code, 0);
        QCOMPARE(uploadedSince(mark), QStringList{u"/audio/hall.mp3"_s});
    }

    // The progress lines count a file as sent with its bytes: when every byte has gone, so
    // have all the files, an empty or a small last file included.
    void progressLinesCountWhatWasSent_data()
    {
        QTest::addColumn<QByteArray>("last");
        QTest::newRow("empty last file") << QByteArray();
        QTest::newRow("small last file") << QByteArray("x");
    }

    // Every asset except the last gets the project path appended, so its bytes differ from
    // anything the shared service holds and it has to travel. The last asset is empty or one byte.
    // total sums the bytes actually written.
    void progressLinesCountWhatWasSent()
    {
        QFETCH(QByteArray, last);
        const QStringList names = goldenproject::assetNames();
        qint64 total = 0;
        for (const QString &name : names) {
            const QByteArray content = name == names.constLast()
                ? last
                : goldenproject::assetContent(name) + m_project.toUtf8();
            putFile(m_project + name, content);
            total += content.size();
        }
        const CliRun run = publish();
        QCOMPARE(run.code, 0);
        // The captures are files sent, files in all, bytes sent and bytes in all. Each line is
        // checked: whenever the two sizes are equal, the two file counts must be equal too.
        static const QRegularExpression line(
            u"^  Sent (\\d+) of (\\d+) files \\((.+) of (.+)\\)$"_s,
            QRegularExpression::MultilineOption);
        QStringList lines;
        for (auto match = line.globalMatch(QString::fromUtf8(run.err)); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            // captured(0) includes the two leading spaces the pattern requires, so it is trimmed
            // before the final comparison.
            lines.append(found.captured(0).trimmed());
            QVERIFY2(
                found.captured(3) != found.captured(4) || found.captured(1) == found.captured(2),
                run.err.constData());
        }
        QVERIFY2(!lines.isEmpty(), run.err.constData());
        // The expected final size is the total formatted with the English locale, for example both
        // sides of "(%1 of %1)" showing the same formatted total.
        const QString size = QLocale(QLocale::English).formattedDataSize(total);
        QCOMPARE(lines.constLast(), u"Sent 7 of 7 files (%1 of %1)"_s.arg(size));
    }

    // A museum number beyond the 32-bit range: the document written whole, and a publication
    // to a service that knows the museum by that number.
    void museumNumberBeyondThirtyTwoBits()
    {
        QVERIFY(goldenproject::setMuseumId(m_project, goldenproject::kLargeMuseumId));
        const QByteArray expected = goldenproject::expectedDocument(goldenproject::kLargeMuseumId);
        CliRun run = cli({u"build"_s, m_project});
        QCOMPARE(run.code, 0);
        QCOMPARE(normalized(run.out), normalized(expected));
        // 3000000000 is above the 32-bit signed maximum of 2147483647, so the literal check proves
        // the number is written whole as a plain integer.
        QVERIFY(run.out.contains("\"museum_id\":3000000000,"));

        // A second service that knows the museum by the large number. It has its own storage and
        // certificate, and it is stopped when this function returns.
        GuideServiceProcess large(goldenproject::kLargeMuseumId, goldenproject::kMuseumKey,
            m_dir.filePath(u"service-large"_s));
        QVERIFY2(large.start(), qPrintable(large.lastError()));
        const QString caFile = m_dir.filePath(u"service-large.pem"_s);
        QVERIFY(large.writeCaFile(caFile));
        run = cli({u"publish"_s, m_project, u"--service"_s, large.baseUrl(), u"--ca-file"_s, caFile,
                      u"--key-stdin"_s},
            goldenproject::kMuseumKey.toUtf8() + "\n");
        QVERIFY2(run.code == 0, run.err.constData());
        QVERIFY(run.err.contains("Published."));
        const QList<nlohmann::json> requests = large.logEntries(u"request"_s);
        // One listing, one upload per asset and one document. Every asset is uploaded because this
        // service starts empty, and each request must have passed authorization.
        QCOMPARE(requests.size(), 1 + goldenproject::assetNames().size() + 1);
        for (const auto &request : requests)
            QVERIFY2(request["authorized"].get<bool>(), request.dump().c_str());
        const QList<nlohmann::json> documents = large.logEntries(u"document"_s);
        QCOMPARE(documents.size(), 1);
        QCOMPARE(normalized(fileContent(
                     QString::fromStdString(documents.at(0)["file"].get<std::string>()))),
            normalized(expected));
    }

    void serviceRefusals()
    {
        int mark = m_service->logMark();
        // Thirty characters, the length the key validation asks for, so the key is refused by the
        // service rather than by the local check. Nothing gets uploaded.
        CliRun run = publish({}, QByteArray(30, 'w'));
        QCOMPARE(run.code, 1);
        QVERIFY(
            run.err.contains("Problem with the access key\n  Please check if the key is correct"));
        QVERIFY(uploadedSince(mark).isEmpty());

        // A 500 on the document request must be reported as a server-side problem, with exit code
        // 1.
        m_service->setFaults(nlohmann::json::array({{{"method", "POST"},
            {"path", "/admin/new_excursion_data"}, {"action", "status"}, {"status", 500}}}));
        run = publish();
        QCOMPARE(run.code, 1);
        QVERIFY(run.err.contains("Problem on the server side\n  Inform customer support service"));

        // Reset in the middle of the first upload; the next run finishes the job.
        for (const QString &name : goldenproject::assetNames())
            putFile(m_project + name, goldenproject::assetContent(name) + "cli");
        m_service->setFaults(nlohmann::json::array({{{"method", "POST"},
            {"path", "/admin/add_asset"}, {"action", "reset"}, {"afterBytes", 100}}}));
        // The same mark spans the failed run and the recovery. Since the failed run logged no
        // upload, the comparison after the recovery expects every asset exactly once.
        mark = m_service->logMark();
        run = publish();
        QCOMPARE(run.code, 1);
        QVERIFY(run.err.contains("Unable to connect to server"));
        QVERIFY(uploadedSince(mark).isEmpty());
        m_service->setFaults(nlohmann::json::array());
        QCOMPARE(publish().code, 0);
        QCOMPARE(uploadedSince(mark), goldenproject::assetNames());
    }

    // Each failure of the service: the description it deserves, no "Published." and no
    // document on the service, and then a normal run that completes the publication.
    void serviceFaults_data() { addServiceFaultRows(); }
    void serviceFaults()
    {
        // The row holds an index into serviceFaults(), which gives the rules to install, the
        // expected title and text, the failing request, and whether the fault stalls.
        QFETCH(int, fault);
        const ServiceFault expected = velko::test::serviceFaults().at(fault);
        // Contents of this row's own, so that every file has to travel.
        for (const QString &name : goldenproject::assetNames())
            putFile(m_project + name, goldenproject::assetContent(name) + m_project.toUtf8());
        // The rules are installed before the mark, so the mark counts only the failing run's log
        // entries.
        m_service->setFaults(expected.rules);
        int mark = m_service->logMark();
        QElapsedTimer clock;
        clock.start();
        CliRun run = publish({u"--stall-timeout"_s, u"3"_s});
        const qint64 elapsed = clock.elapsed();
        QCOMPARE(run.code, 1);
        QVERIFY2(run.err.contains((expected.title + u"\n  "_s + expected.text).toUtf8()),
            run.err.constData());
        QVERIFY(!run.err.contains("Published."));
        QVERIFY(m_service->logEntries(u"document"_s, mark).isEmpty());
        // When the fault hits the publication request, all uploads have already finished.
        // Otherwise none is logged as uploaded.
        const bool uploadsDone = expected.request == ServiceFault::Request::publication;
        QCOMPARE(uploadedSince(mark), uploadsDone ? goldenproject::assetNames() : QStringList());
        // A stalling fault must have held the run for at least the 3-second stall timeout passed
        // above.
        if (expected.stalls)
            QVERIFY2(elapsed >= 3000, qPrintable(QString::number(elapsed)));

        m_service->setFaults(nlohmann::json::array());
        mark = m_service->logMark();
        run = publish();
        QCOMPARE(run.code, 0);
        QVERIFY(run.err.contains("Published."));
        // The recovery uploads exactly what the failing run did not: nothing after a publication
        // fault, and every asset otherwise.
        QCOMPARE(uploadedSince(mark), uploadsDone ? QStringList() : goldenproject::assetNames());
        QCOMPARE(m_service->logEntries(u"document"_s, mark).size(), 1);
    }

    void stallTimeoutMustBeSeconds()
    {
        // A non-numeric stall timeout is a usage error (code 2).
        const CliRun run = cli({u"publish"_s, m_project, u"--stall-timeout"_s, u"soon"_s});
        QCOMPARE(run.code, 2);
        QVERIFY(run.err.contains("--stall-timeout must be a number of seconds"));
    }

    void keyFromStandardInputOnly()
    {
        // --key-stdin with empty standard input is a usage error (code 2), even with a reachable
        // service and certificate.
        const CliRun run = cli({u"publish"_s, m_project, u"--key-stdin"_s, u"--service"_s,
            m_service->baseUrl(), u"--ca-file"_s, m_caFile});
        QCOMPARE(run.code, 2);
        QVERIFY(run.err.contains("no key on standard input"));
    }
};

VELKO_TEST_GUILESS_MAIN(TestVelkoCli)

} // namespace tst_velkocli
} // namespace
#include "tst_velkocli.moc"
