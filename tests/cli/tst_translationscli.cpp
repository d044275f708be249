// velko-cli translations on the golden project: the matrix, an export edited as a translator
// would and taken back, a dry run that writes nothing, and hostile files refused.

#include "clirun.h"
#include "goldenproject.h"
#include "suiteregistry.h"
#include "testsupport.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace velko::test;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_translationscli {
using Json = nlohmann::ordered_json;

CliRun cli(const QStringList &arguments, const QStringList &environment = {})
{
    // Every run in this suite goes through here, so the same extra arguments reach runCli for each
    // command.
    return runCli(arguments, {}, environment, 60000);
}

// Every file of the project's texts folder with its content, "(none)" for a missing document.
QByteArray textsFolder(const QString &project)
{
    QByteArray all;
    // Hidden and system files are included, so a stray file that a command leaves in texts also
    // changes the snapshot.
    QDirIterator files(project + u"/texts"_s, QDir::Files | QDir::Hidden | QDir::System);
    QStringList names;
    while (files.hasNext())
        names.append(files.next());
    // The names are sorted, so the snapshot does not depend on the order in which the folder is
    // read.
    names.sort();
    for (const QString &name : names)
        all += name.toUtf8() + '\n' + fileContent(name) + '\n';
    return all;
}

// Every test function and data row works on a fresh golden project. Tests that change the working
// directory rely on cleanup to restore it.
class TestTranslationsCli : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_project;
    // Taken once when the object is built, before any test calls QDir::setCurrent.
    QString m_startFolder = QDir::currentPath();

    // Read as raw bytes, so byte-for-byte comparisons detect any write to routes.json.
    QByteArray routes() const { return fileContent(m_project + u"/texts/routes.json"_s); }

    // The translator's edit of the route's Latvian text: its first place in the file is the
    // target (the exported text follows it).
    static void editRouteTarget(const QString &file, const QByteArray &to)
    {
        // Only the first occurrence is replaced, at the index found by indexOf. The later copy,
        // the exported source text, keeps its wording.
        QByteArray bytes = fileContent(file);
        const QByteArray from = "Pa kreisi.";
        QVERIFY(bytes.contains(from));
        putFile(file, bytes.replace(bytes.indexOf(from), from.size(), to));
    }

private slots:
    void init()
    {
        m_project
            = m_dir.filePath(u"p"_s + QString::number(QRandomGenerator::global()->generate()));
        QVERIFY(goldenproject::create(m_project));
    }

    // outputNeverReplacesADocument changes into the project folder. Restoring the directory here
    // keeps later tests from resolving paths against a folder that belongs to an earlier project.
    void cleanup() { QDir::setCurrent(m_startFolder); }

    void matrix()
    {
        const CliRun run = cli({u"translations"_s, m_project, u"--json"_s});
        QCOMPARE(run.code, 0);
        const Json json = Json::parse(run.out.toStdString());
        // Each language adds up to the nine items: 7 + 2 + 0 for en and 3 + 1 + 5 for lv.
        QCOMPARE(json["languages"].dump(),
            R"([{"language":"en","complete":7,"partly":2,"missing":0},)"
            R"({"language":"lv","complete":3,"partly":1,"missing":5}])");
        QCOMPARE(json["items"].size(), size_t(9));
        // Compared as an exact ordered dump. The quiz module of the first exhibit is complete in
        // English and missing in Latvian.
        QCOMPARE(json["items"][3].dump(),
            R"({"id":"exhibit/0/module/3","kind":"module","name":"Hall","module":"quiz",)"
            R"("languages":{"en":"complete","lv":"missing"}})");
        const CliRun text = cli({u"translations"_s, m_project});
        QCOMPARE(text.code, 0);
        // The text form puts the route's name and its two language cells on one line, matched
        // exactly, including spacing.
        QVERIFY(text.out.contains("Route: To the room    #   #\n"));
    }

    // Counts of four and five digits keep a blank between them, and every count stands under its
    // language's tag.
    void countColumnsFitTheirCounts_data()
    {
        QTest::addColumn<int>("copies");
        // Copies of the first route push the counts to four digits in one row and to five in the
        // other.
        QTest::newRow("1,000 more routes") << 1000;
        QTest::newRow("12,000 more routes") << 12000;
    }

    void countColumnsFitTheirCounts()
    {
        QFETCH(int, copies);
        const QString path = m_project + u"/texts/routes.json"_s;
        // The routes document is a JSON array. Its first element is appended copies times and the
        // result is written back in compact form.
        Json routes = Json::parse(fileContent(path).toStdString());
        for (int i = 0; i < copies; ++i)
            routes.push_back(routes[0]);
        putFile(path, QByteArray::fromStdString(routes.dump()));

        const CliRun json = cli({u"translations"_s, m_project, u"--json"_s});
        QCOMPARE(json.code, 0);
        // The counts from the JSON run are taken as the truth that the text table must agree with.
        const Json languages = Json::parse(json.out.toStdString())["languages"];
        const CliRun run = cli({u"translations"_s, m_project});
        QCOMPARE(run.code, 0);
        const QStringList lines = QString::fromUtf8(run.out).split(u'\n');
        // The first line of the table carries the language tags that the count columns are aligned
        // under.
        const QString header = lines.first();
        for (const char *member : {"complete", "partly", "missing"}) {
            // The row for a member is the line whose second field, when split on single spaces, is
            // the member's name.
            const auto line = std::find_if(lines.cbegin(), lines.cend(), [&](const QString &l) {
                return l.section(u' ', 1, 1) == QLatin1StringView(member);
            });
            QVERIFY2(line != lines.cend(), member);
            for (const Json &language : languages) {
                // column is the index of the blank just before the language tag in the header.
                // With a tag at index 20, column is 19, and a count of 12001 must be found in the
                // six characters from index 20 once blanks are trimmed.
                const qsizetype column
                    = header.indexOf(u' ' + QString::fromStdString(language["language"]));
                QVERIFY(column > 0);
                const QString count = QString::number(language[member].get<int>());
                QCOMPARE(line->mid(column + 1, count.size() + 1).trimmed(), count);
                // The character at the column itself must be a blank, so a wide count never runs
                // into the column on its left.
                QCOMPARE(line->at(column), u' ');
            }
        }
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("xliff") << u"xliff"_s;
        QTest::newRow("csv") << u"csv"_s;
    }

    void roundTrip()
    {
        QFETCH(QString, format);
        // Named lv.xliff or lv.csv, so the format row decides the file name.
        const QString file = m_dir.filePath(u"lv."_s + format);
        const CliRun exported = cli({u"translations"_s, u"export"_s, m_project, u"--to"_s, u"lv"_s,
            u"--format"_s, format, u"-o"_s, file});
        QCOMPARE(exported.code, 0);
        // The number of exported texts is reported on stderr, leaving stdout free for the export
        // itself.
        QVERIFY(exported.err.contains("14 texts written to"));
        editRouteTarget(file, "Pagriezieties pa kreisi.");
        // Taken after the export and the edit, so the checks below cover only the import.
        const QByteArray before = routes();

        const CliRun dry = cli({u"translations"_s, u"import"_s, m_project, file, u"--dry-run"_s});
        QCOMPARE(dry.code, 0);
        // The dry run lists the edited route text as changed, yet writes nothing.
        QVERIFY(dry.out.contains("changed                    route/0/RouteText\n"));
        QVERIFY(dry.out.contains("0 added, 1 changed,"));
        QCOMPARE(routes(), before);

        const CliRun applied = cli({u"translations"_s, u"import"_s, m_project, file});
        QCOMPARE(applied.code, 0);
        QVERIFY(applied.out.contains("Saved."));
        // The project stores the Latvian text under the key "RouteText lv", written compactly in
        // routes.json.
        QVERIFY(routes().contains("\"RouteText lv\":\"Pagriezieties pa kreisi.\""));
        // Importing the same file again finds nothing new, so a repeated import adds and changes
        // nothing.
        QCOMPARE(cli({u"translations"_s, u"import"_s, m_project, file})
                     .out.contains("0 added, 0 changed"),
            true);
    }

    // A changed English text, or a text the author changed too since the export, holds the
    // unit back (exit 1), both sides shown, unless accepted.
    void heldBackUnlessAccepted_data()
    {
        // field is the project field the author changes after the export. flag is the option that
        // lets the held-back unit through.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("authorsText");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("English text changed")
            << u"RouteText en"_s << u"Turn right."_s << u"--accept-changed-source"_s
            << QByteArray("source changed, held back  route/0/RouteText\n"
                          "    English then: Turn left.\n"
                          "    English now:  Turn right.\n"
                          "    lv: Pagriezieties pa kreisi.\n");
        QTest::newRow("changed on both sides")
            << u"RouteText lv"_s << u"Pa kreisi, tad taisni."_s << u"--accept-conflicts"_s
            << QByteArray("both changed, held back    route/0/RouteText\n"
                          "    exported: Pa kreisi.\n"
                          "    project now: Pa kreisi, tad taisni.\n"
                          "    lv: Pagriezieties pa kreisi.\n");
    }

    void heldBackUnlessAccepted()
    {
        QFETCH(QString, field);
        QFETCH(QString, authorsText);
        QFETCH(QString, flag);
        QFETCH(QByteArray, shown);
        const QString file = m_dir.filePath(u"lv-held.xlf"_s);
        // With no --format the export is written as XLIFF, hence the .xlf name.
        QCOMPARE(cli({u"translations"_s, u"export"_s, m_project, u"--to"_s, u"lv"_s, u"-o"_s, file})
                     .code,
            0);
        editRouteTarget(file, "Pagriezieties pa kreisi.");
        // The author's edit happens between export and import, on the first route.
        QVERIFY(goldenproject::setFormValue(m_project, u"routes.json"_s, 0, field, authorsText));
        const QByteArray before = routes();
        const CliRun held = cli({u"translations"_s, u"import"_s, m_project, file});
        // Exit 1 means held back. Usage errors and refused files use 2.
        QCOMPARE(held.code, 1);
        QVERIFY2(held.out.contains(shown), held.out.constData());
        QVERIFY(held.out.contains("(1 held back)"));
        // A held-back unit blocks the whole save, so routes.json stays unchanged.
        QCOMPARE(routes(), before);
        // The same file with the accepting flag goes through and writes the translator's text.
        const CliRun accepted = cli({u"translations"_s, u"import"_s, m_project, file, flag});
        QCOMPARE(accepted.code, 0);
        QVERIFY(routes().contains("\"RouteText lv\":\"Pagriezieties pa kreisi.\""));
    }

    // Placeholders for tools that translate only filled targets: an untouched file changes
    // nothing.
    void fillWithSource()
    {
        const QString file = m_dir.filePath(u"lv-filled.xlf"_s);
        QCOMPARE(cli({u"translations"_s, u"export"_s, m_project, u"--to"_s, u"lv"_s,
                         u"--fill-with-source"_s, u"-o"_s, file})
                     .code,
            0);
        // The untranslated target holds the English text and is marked as needing translation.
        QVERIFY(fileContent(file).contains("<target state=\"needs-translation\">Detail</target>"));
        // Both documents are snapshotted, because the filled targets cover exhibits as well as
        // routes.
        const QByteArray before = routes() + fileContent(m_project + u"/texts/exhibits.json"_s);
        const CliRun run = cli({u"translations"_s, u"import"_s, m_project, file});
        QCOMPARE(run.code, 0);
        // The summary must be the first thing printed.
        QVERIFY2(run.out.startsWith("0 added, 0 changed"), run.out.constData());
        QCOMPARE(routes() + fileContent(m_project + u"/texts/exhibits.json"_s), before);
    }

    // A text stored for a language the exhibit no longer lists is named before it appears.
    void storedTextsListed()
    {
        // Exhibit 0 gets a Russian title stored directly in the project.
        QVERIFY(goldenproject::setFormValue(
            m_project, u"exhibits.json"_s, 0, u"ExhibitTitle ru"_s, u"Серебряная монета"_s));
        const QString file = m_dir.filePath(u"ru.csv"_s);
        // The CSV rows use CRLF line ends. Its single unit is the exhibit's Russian subtitle,
        // while the title already in the project is what the report must name.
        putFile(file, "id,en,ru\r\nexhibit/0/ExhibitSubtitle,Since 1920,С 1920 года\r\n");
        const CliRun run = cli({u"translations"_s, u"import"_s, m_project, file, u"--dry-run"_s});
        QCOMPARE(run.code, 0);
        QVERIFY2(run.out.contains("stored, will appear        exhibit/0/ExhibitTitle\n"
                                  "    ru: Серебряная монета\n"),
            run.out.constData());
    }

    // Without a keyring, saving the museum would lose the key that museum.json holds: the
    // import refuses the whole file, and its dry run says so in the same words.
    void dryRunForetellsRefusal()
    {
        // The session bus address points at a socket that does not exist, so no keyring can be
        // reached for either run.
        const QStringList noBus{u"DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus"_s};
        const QString file = m_dir.filePath(u"museum-lv.csv"_s);
        // The museum name unit forces museum.json to be saved, and that triggers the refusal. The
        // route unit shows that the refusal covers the whole file, not just that one unit.
        putFile(file,
            "id,en,lv\r\nmuseum/MuseumName,Amber Museum,Dzintara muzejs\r\n"
            "route/0/RouteText,Left.,Pa kreisi un tad taisni.\r\n");
        const QByteArray before = textsFolder(m_project);
        // The dry run is made first, so a real import that wrongly wrote files could not change
        // what the dry run reports.
        const CliRun dry
            = cli({u"translations"_s, u"import"_s, m_project, file, u"--dry-run"_s}, noBus);
        const CliRun real = cli({u"translations"_s, u"import"_s, m_project, file}, noBus);
        QCOMPARE(real.code, 2);
        QVERIFY2(
            real.err.contains("system keyring, which cannot be reached"), real.err.constData());
        // Both runs must end the same way, with the same exit code and the same stderr. Only the
        // dry run adds its own line to stdout.
        QCOMPARE(dry.code, real.code);
        QCOMPARE(dry.err, real.err);
        QVERIFY2(dry.out.contains("Dry run: the import would be refused; nothing was written.\n"),
            dry.out.constData());
        QCOMPARE(textsFolder(m_project), before);
    }

    // No command writes its output over a document of the project, however the path is spelt;
    // the table holds every command that offers --output.
    void outputNeverReplacesADocument_data()
    {
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("document");
        // The project folder is left out here and inserted by the test at the position each
        // command expects it.
        const QStringList build{u"build"_s};
        const QStringList xliff{u"translations"_s, u"export"_s, u"--to"_s, u"lv"_s};
        const QStringList csv = xliff + QStringList{u"--format"_s, u"csv"_s};
        QTest::newRow("build: museum") << build << u"texts/museum.json"_s << u"texts/museum.json"_s;
        // A link to the project folder followed by images/.. must still be recognised as
        // exhibits.json.
        QTest::newRow("build: through .. and a link to the folder")
            << build << u"@link/images/../texts/exhibits.json"_s << u"texts/exhibits.json"_s;
        QTest::newRow("export: museum")
            << xliff << u"texts/museum.json"_s << u"texts/museum.json"_s;
        QTest::newRow("export: a link to the routes")
            << xliff << u"@file/routes-link.json"_s << u"texts/routes.json"_s;
        // Relative, with ./ and a doubled slash. It resolves against the working directory, which
        // the test sets to the project.
        QTest::newRow("export csv: excursions, relative")
            << csv << u"./texts//excursion.json"_s << u"texts/excursion.json"_s;
        QTest::newRow("export csv: exhibits through a link to the folder")
            << csv << u"@link/texts/exhibits.json"_s << u"texts/exhibits.json"_s;
    }

    void outputNeverReplacesADocument()
    {
        QFETCH(QStringList, command);
        QFETCH(QString, output);
        QFETCH(QString, document);
        // "@link/" is a link to the project folder, "@file/" a folder outside it holding a link
        // to the document.
        const QString link = m_dir.filePath(u"link-"_s + QFileInfo(m_project).fileName());
        QVERIFY(QFile::exists(link) || QFile::link(m_project, link));
        const QString outside = m_dir.filePath(u"outside"_s);
        QVERIFY(QDir().mkpath(outside));
        // The outside folder is shared by all rows, so an earlier row's link is removed before a
        // new one points at this project's routes.json.
        QFile::remove(outside + u"/routes-link.json"_s);
        QVERIFY(QFile::link(m_project + u"/texts/routes.json"_s, outside + u"/routes-link.json"_s));
        // "@link" and "@file" are both five characters long, so replacing the first five keeps the
        // following slash. For example "@link/texts/exhibits.json" becomes link +
        // "/texts/exhibits.json".
        if (output.startsWith(u"@link/"_s))
            output.replace(0, 5, link);
        else if (output.startsWith(u"@file/"_s))
            output.replace(0, 5, outside);

        const QByteArray before = textsFolder(m_project);
        QStringList arguments = command;
        // build takes the project right after its name. translations export takes it after both
        // words, before --to.
        arguments.insert(command.first() == u"build"_s ? 1 : 2, m_project);
        // Relative paths are taken from the project folder, as a user standing in it types them.
        QVERIFY(QDir::setCurrent(m_project));
        const CliRun run = cli(arguments + QStringList{u"-o"_s, output});
        // Each spelling must be refused with exit 2, naming the document by its path inside the
        // project.
        QCOMPARE(run.code, 2);
        QVERIFY2(run.err.contains((u"is the project's document "_s + document).toUtf8()),
            run.err.constData());
        QCOMPARE(textsFolder(m_project), before);

        // The same command writes an ordinary file.
        const QString ordinary = m_dir.filePath(u"ordinary.out"_s);
        // The same arguments with a path outside the project succeed and write a non-empty file.
        // The refusal therefore comes from the target, not from the command.
        QCOMPARE(cli(arguments + QStringList{u"-o"_s, ordinary}).code, 0);
        QVERIFY(QFileInfo(ordinary).size() > 0);
    }

    // Any command that gains an output file must join the table above.
    void outputCommandsAreAllInTheTable()
    {
        const CliRun general = cli({u"--help"_s});
        QCOMPARE(general.code, 0);
        QStringList withOutput;
        for (const QByteArray &helpLine : general.out.split('\n')) {
            // A command line of the general help is two blanks, one or two lowercase words, then
            // two blanks. For "  translations export  …" the capture is "translations export".
            static const QRegularExpression commandLine(u"^  ([a-z]+(?: [a-z]+)?)  "_s);
            const auto match = commandLine.match(QString::fromUtf8(helpLine));
            if (!match.hasMatch())
                continue;
            const QString name = match.captured(1);
            // A two-word command is split back into separate arguments before --help is added.
            const CliRun help = cli(name.split(u' ') + QStringList{u"--help"_s});
            QCOMPARE(help.code, 0);
            if (help.out.contains("--output"))
                withOutput.append(name);
        }
        // Exactly these two commands, in help order. A new command with --output fails here until
        // it is added to the table.
        QCOMPARE(withOutput, (QStringList{u"build"_s, u"translations export"_s}));
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        // The entity declaration is on the file's third line. The import must fail with a position
        // message there, and routes.json must stay unchanged.
        QTest::newRow("external entity")
            << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE xliff [\n<!ENTITY x SYSTEM "
                          "\"file:///etc/passwd\">]>\n<xliff version=\"1.2\">&x;</xliff>")
            << u"line 3, column"_s;
        QTest::newRow("malformed")
            << QByteArray("<xliff version=\"1.2\"><file source-language=\"en\" "
                          "target-language=\"lv\"><body>\n<trans-unit id=\"a\"><source>A"
                          "</target>\n</body></file></xliff>")
            << u"line 2, column 38: Opening and ending tag mismatch"_s;
        // Valid CSV, but its only unit names exhibit 9, which is no text of the golden project.
        QTest::newRow("another project") << QByteArray("id,en,lv\r\nexhibit/9/ExhibitTitle,A,B\r\n")
                                         << u"no unit of the file names a text of this project"_s;
    }

    void refused()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        // Every row is written to the same bad.xlf, the CSV row included.
        const QString file = m_dir.filePath(u"bad.xlf"_s);
        putFile(file, content);
        const QByteArray before = routes();
        const CliRun run = cli({u"translations"_s, u"import"_s, m_project, file});
        // Each refused file exits with 2 and leaves routes.json as it was.
        QCOMPARE(run.code, 2);
        QVERIFY2(run.err.contains(message.toUtf8()), run.err.constData());
        QCOMPARE(routes(), before);
    }

    void usage()
    {
        // Both export commands and the import without a file must exit with 2.
        QCOMPARE(cli({u"translations"_s, u"export"_s, m_project}).code, 2);
        QCOMPARE(cli({u"translations"_s, u"export"_s, m_project, u"--to"_s, u"en"_s}).code, 2);
        QCOMPARE(cli({u"translations"_s, u"import"_s, m_project}).code, 2);
        const CliRun help = cli({u"translations"_s, u"import"_s, u"--help"_s});
        QCOMPARE(help.code, 0);
        QVERIFY(help.out.contains("--accept-changed-source"));
        QVERIFY(help.out.contains("--accept-conflicts"));
        // The export's own help must name --fill-with-source.
        QVERIFY(
            cli({u"translations"_s, u"export"_s, u"--help"_s}).out.contains("--fill-with-source"));
    }
};

VELKO_TEST_GUILESS_MAIN(TestTranslationsCli)

} // namespace tst_translationscli
} // namespace
#include "tst_translationscli.moc"
