// XLIFF as translation tools hand it back: their segment markers and groupings, characters XML
// cannot hold, a target's state at any text length, nesting without end, excursions that share
// an ID, and a large file read without holding the window up.

#include "blocrun.h"
#include "goldenproject.h"
#include "suiteregistry.h"
#include "testkeyring.h"
#include "testsupport.h"

#include "core/settings/constructorsettingsrepository.h"
#include "core/settings/settingsbox.h"
#include "core/store/projectstores.h"
#include "core/translation/translationbloc.h"
#include "core/translation/translationfileformat.h"
#include "core/translation/translationimportplan.h"
#include "core/translation/translationinventory.h"
#include "core/translation/xliffreader.h"
#include "core/translation/xliffwriter.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QThreadPool>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <nlohmann/json.hpp>

using namespace velko;
using namespace velko::test;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_xliffinterchange {

QByteArray xliff(const QByteArray &body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<xliff xmlns=\"urn:oasis:names:tc:xliff:document:1.2\" version=\"1.2\">\n"
           "<file original=\"texts\" datatype=\"plaintext\" source-language=\"en\" "
           "target-language=\"lv\">\n<body>\n"
        + body + "\n</body>\n</file>\n</xliff>\n";
}

QByteArray unitWithTarget(const QByteArray &target)
{
    return "<trans-unit id=\"a\" xml:space=\"preserve\"><source>Hall</source>\n<target>" + target
        + "</target></trans-unit>";
}

// Gives the error's description for failure messages, and an empty string when the read produced a
// file.
QString refusal(const std::variant<TranslationFile, TranslationFileError> &read)
{
    const auto *error = std::get_if<TranslationFileError>(&read);
    return error ? error->describe(u"file"_s) : QString();
}

// For "exhibit/0/ExhibitTitle", itemId becomes "exhibit/0" and field becomes "ExhibitTitle".
TranslationUnit unitOf(const QString &id, const QString &source, const QString &target)
{
    TranslationUnit unit;
    unit.id = id;
    unit.itemId = id.section(u'/', 0, -2);
    unit.field = id.section(u'/', -1);
    unit.source = source;
    unit.target = target;
    // The note repeats the source between curly quotes. charactersXmlCannotHold looks in this note
    // for the replacement character.
    unit.note = u"Exhibit \u201C"_s + source + u"\u201D: title."_s;
    return unit;
}

class TestXliffInterchange : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_project;
    // Built once for the whole object. init replaces only m_project, so every test function reads
    // a new project through the same stores.
    ProjectStores m_stores{kTestKeyringService};

    TranslationStores stores() { return TranslationStores::of(m_stores); }

private slots:
    // m_dir lasts as long as the object, so a random name gives each test function a fresh golden
    // project beside the earlier ones.
    void init()
    {
        m_project = m_dir.filePath(
            u"project-"_s + QString::number(QRandomGenerator::global()->generate()));
        QVERIFY(goldenproject::create(m_project));
    }

    // Nesting deeper than any tool writes is refused where it passes the bound, whichever
    // element nests; a tool's few levels of groups read as before.
    void nestingBounded_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("line");
        const int deep = 100'000;
        // A line per level, so the refusal's line tells where the bound was passed.
        QTest::newRow("100,000 groups") << xliff(QByteArray("<group id=\"g\">\n").repeated(deep)
            + "<trans-unit id=\"a\"><source>A</source></trans-unit>"
            + QByteArray("</group>").repeated(deep))
                                        << u"nested more than 64 deep"_s << 66;
        QTest::newRow("100,000 groups never closed")
            << QByteArray("<xliff version=\"1.2\"><file source-language=\"en\" "
                          "target-language=\"lv\"><body>\n"
                   + QByteArray("<group>\n").repeated(deep))
            << u"nested more than 64 deep"_s << 63;
        QTest::newRow("100,000 <g> in a target") << xliff(unitWithTarget(
            QByteArray("<g id=\"1\">\n").repeated(deep) + "B" + QByteArray("</g>").repeated(deep)))
                                                 << u"nested more than 64 deep"_s << 65;
        QTest::newRow("100,000 elements of a tool's own") << xliff(
            "<trans-unit id=\"a\"><source>A</source>\n" + QByteArray("<x-tool>\n").repeated(deep)
            + QByteArray("</x-tool>").repeated(deep) + "</trans-unit>")
                                                          << u"nested more than 64 deep"_s << 66;
        // Fifty groups reach level 53, within the bound, so the single unit reads normally.
        QTest::newRow("50 groups") << xliff(QByteArray("<group id=\"g\">").repeated(50)
            + "<trans-unit id=\"a\"><source>A</source></trans-unit>"
            + QByteArray("</group>").repeated(50))
                                   << QString() << 0;
    }

    void nestingBounded()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QFETCH(int, line);
        const auto read = XliffReader::read(bytes);
        if (message.isEmpty()) {
            QVERIFY2(std::holds_alternative<TranslationFile>(read), qPrintable(refusal(read)));
            QCOMPARE(std::get<TranslationFile>(read).units.size(), 1);
            return;
        }
        // A refusal must name the line where the bound was passed, and a column past zero.
        QVERIFY(std::holds_alternative<TranslationFileError>(read));
        const TranslationFileError error = std::get<TranslationFileError>(read);
        QVERIFY2(error.message.contains(message), qPrintable(error.message));
        QCOMPARE(error.line, line);
        QVERIFY(error.column > 0);
    }

    // A tool's placeholder state is seen whatever the length of the text that follows it: a
    // target still the source under such a state is no translation, one the translator changed
    // is (tools replace the text and leave the state).
    void targetStateAtAnyLength_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("copyOfSource");
        QTest::addColumn<bool>("taken");
        // Each state is tried with a target equal to its source and with one that differs. Only
        // needs-translation and new drop the copy.
        for (const bool copy : {true, false}) {
            const char *const what = copy ? "copy of the source" : "translated";
            QTest::addRow("needs-translation, %s", what) << u"needs-translation"_s << copy << !copy;
            QTest::addRow("new, %s", what) << u"new"_s << copy << !copy;
            QTest::addRow("translated, %s", what) << u"translated"_s << copy << true;
            QTest::addRow("final, %s", what) << u"final"_s << copy << true;
            QTest::addRow("no state, %s", what) << QString() << copy << true;
        }
    }

    void targetStateAtAnyLength()
    {
        QFETCH(QString, state);
        QFETCH(bool, copyOfSource);
        QFETCH(bool, taken);
        // No state gives no attribute at all, not an empty one.
        const QByteArray attribute
            = state.isEmpty() ? QByteArray() : " state=\"" + state.toUtf8() + "\"";
        QByteArray units;
        QList<QString> targets;
        // Lengths 1 to 40 are each written once, so the state must be seen at every length, not
        // just at one.
        for (int length = 1; length <= 40; ++length) {
            const QString target = QString(length, u'x');
            targets.append(target);
            // With copyOfSource the source is the target itself. Otherwise it is "Hall", so the
            // target counts as changed.
            const QByteArray source = copyOfSource ? target.toUtf8() : QByteArray("Hall");
            units += "<trans-unit id=\"u" + QByteArray::number(length) + "\"><source>" + source
                + "</source><target" + attribute + ">" + target.toUtf8()
                + "</target></trans-unit>\n";
        }
        const auto read = XliffReader::read(xliff(units));
        QVERIFY2(std::holds_alternative<TranslationFile>(read), qPrintable(refusal(read)));
        const QList<TranslationFileUnit> found = std::get<TranslationFile>(read).units;
        QCOMPARE(found.size(), targets.size());
        // A target that is not taken reads back as an empty string.
        for (qsizetype i = 0; i < found.size(); ++i)
            QVERIFY2(found.at(i).target == (taken ? targets.at(i) : QString()),
                qPrintable(u"target of %1 characters"_s.arg(i + 1)));
    }

    // Characters XML cannot hold travel as placeholders and come back exactly; the file stays
    // well-formed XML, and the translator's note shows them as the replacement character.
    void charactersXmlCannotHold_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("word processor's line break U+000B") << u"Line one\u000Bline two"_s;
        QTest::newRow("form feed, NUL, U+001F")
            << QString(u"a\u000C"_s + QChar(u'\0') + u"b\u001F"_s);
        QTest::newRow("at both ends, twice in a row") << u"\u0001\u0002middle\u0003\u0003"_s;
        QTest::newRow("with a carriage return and a pair") << u"\r\n\u000B\U0001F3DB\u0008"_s;
        QTest::newRow("lone surrogates")
            << QString(u"a"_s + QChar(0xD800) + u"b"_s + QChar(0xDC00));
        QTest::newRow("U+FFFE and U+FFFF") << u"x\uFFFEy\uFFFF"_s;
    }

    void charactersXmlCannotHold()
    {
        QFETCH(QString, text);
        // The second unit has plain text and no target. It must read back beside the first,
        // unchanged.
        const QList<TranslationUnit> units{
            unitOf(u"exhibit/0/ExhibitTitle"_s, text, u"Tulkots "_s + text),
            unitOf(u"exhibit/0/ExhibitSubtitle"_s, u"Plain"_s, {})};
        QString error;
        const QByteArray bytes = XliffWriter::write(units, u"lv"_s, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // The placeholder names the character as U+ followed by hex digits.
        QVERIFY(bytes.contains("<ph id=\"1\" ctype=\"x-velko-char\">U+"));

        // Parsing the whole output with QXmlStreamReader shows it is well-formed. Only the first
        // note is kept; it belongs to the first unit.
        QXmlStreamReader xml(bytes);
        QString note;
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"note"
                && note.isEmpty())
                note = xml.readElementText();
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(note.contains(QChar::ReplacementCharacter));

        const auto read = XliffReader::read(bytes);
        QVERIFY2(std::holds_alternative<TranslationFile>(read), qPrintable(refusal(read)));
        const QList<TranslationFileUnit> found = std::get<TranslationFile>(read).units;
        QCOMPARE(found.size(), 2);
        // The source and target come back character for character, lone surrogates and U+FFFE
        // included.
        QCOMPARE(found.at(0).source, text);
        QCOMPARE(found.at(0).target, u"Tulkots "_s + text);
        QCOMPARE(found.at(1).source, u"Plain"_s);
    }

    // Segment markers and groupings give their text; an inline code that stands for something
    // other than text is refused, naming the unit.
    void inlineElements_data()
    {
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("message");
        // Text between markers, here the space, is kept, so the two segments join into one string.
        QTest::newRow("segments") << QByteArray(
            "<mrk mtype=\"seg\" mid=\"1\">First sentence.</mrk> "
            "<mrk mtype=\"seg\" mid=\"2\">Second\none.</mrk>")
                                  << u"First sentence. Second\none."_s << QString();
        QTest::newRow("grouping inside a segment")
            << QByteArray("<mrk mtype=\"seg\" mid=\"1\">A <g id=\"1\">bold <g id=\"2\">"
                          "word</g></g>!</mrk>")
            << u"A bold word!"_s << QString();
        QTest::newRow("term marker")
            << QByteArray("Amber <mrk mtype=\"term\">room</mrk>") << u"Amber room"_s << QString();
        // An empty segment gives an empty target, not a refusal.
        QTest::newRow("empty segment")
            << QByteArray("<mrk mtype=\"seg\" mid=\"1\"/>") << QString() << QString();
        // A carried character inside a segment is turned back into its character, here U+000B.
        QTest::newRow("carried character in a segment") << QByteArray(
            "<mrk mtype=\"seg\" mid=\"0\">a<ph id=\"1\" ctype=\"x-velko-char\">"
            "U+000B</ph>b</mrk>") << u"a\u000Bb"_s << QString();
        // Every refusal names the unit "a" and the element that stands for something other than
        // text.
        QTest::newRow("placeholder <x/>")
            << QByteArray("A<x id=\"1\"/>B") << QString() << u"unit \"a\" holds markup (<x>)"_s;
        // A <ph> without the placeholder's ctype is native code and is refused.
        QTest::newRow("native code <ph>") << QByteArray("A<ph id=\"1\">&lt;br/&gt;</ph>B")
                                          << QString() << u"unit \"a\" holds markup (<ph>)"_s;
        QTest::newRow("<bx/> inside a segment")
            << QByteArray("<mrk mtype=\"seg\" mid=\"1\"><bx id=\"1\"/>A<ex id=\"1\"/></mrk>")
            << QString() << u"unit \"a\" holds markup (<bx>)"_s;
        QTest::newRow("<bpt>") << QByteArray("<bpt id=\"1\">&lt;b&gt;</bpt>A") << QString()
                               << u"unit \"a\" holds markup (<bpt>)"_s;
        QTest::newRow("carried character naming none")
            << QByteArray("<ph id=\"1\" ctype=\"x-velko-char\">U+ZZ</ph>") << QString()
            << u"unit \"a\" holds a character placeholder that names no character (\"U+ZZ\")"_s;
        QTest::newRow("carried character beyond Unicode")
            << QByteArray("<ph id=\"1\" ctype=\"x-velko-char\">U+110000</ph>") << QString()
            << u"names no character"_s;
        // The text inside <sub> is not part of the name, so the message quotes only "U+".
        QTest::newRow("carried character with markup inside")
            << QByteArray("<ph id=\"1\" ctype=\"x-velko-char\">U+<sub>B</sub></ph>") << QString()
            << u"names no character (\"U+\")"_s;
    }

    void inlineElements()
    {
        QFETCH(QByteArray, target);
        QFETCH(QString, expected);
        QFETCH(QString, message);
        const auto read = XliffReader::read(xliff(unitWithTarget(target)));
        if (!message.isEmpty()) {
            QVERIFY(std::holds_alternative<TranslationFileError>(read));
            const TranslationFileError error = std::get<TranslationFileError>(read);
            QVERIFY2(error.message.contains(message), qPrintable(error.message));
            QCOMPARE(error.line, 6);
            return;
        }
        QVERIFY2(std::holds_alternative<TranslationFile>(read), qPrintable(refusal(read)));
        // The source is always "Hall" from unitWithTarget. Only the target varies from row to row.
        QCOMPARE(std::get<TranslationFile>(read).units,
            (QList<TranslationFileUnit>{{u"a"_s, u"Hall"_s, expected, {}}}));
    }

    // Two excursions of one ID in a hand-edited file: the export names them apart, reads back,
    // and a translation lands on the excursion it was made for. The first keeps the id earlier
    // exports gave it.
    void excursionsSharingAnId()
    {
        // The second excursion copies the first one whole, ID included, and differs only in its
        // English name.
        const QString path = m_project + u"/texts/excursion.json"_s;
        // ordered_json keeps the keys in file order when the array is written back.
        auto excursions = nlohmann::ordered_json::parse(fileContent(path).toStdString());
        auto second = excursions[0];
        second["formFields"]["ExcursionName en"] = "Second tour";
        excursions.push_back(second);
        putFile(path, QByteArray::fromStdString(excursions.dump(2)));

        const TranslationDocuments documents = TranslationDocuments::read(stores(), m_project);
        const TranslationInventory inventory = TranslationInventory::fromDocuments(documents);
        QStringList ids;
        for (const TranslationUnit &unit : inventory.units(u"lv"_s)) {
            if (unit.kind == TranslatableItemKind::excursion)
                ids.append(unit.id);
        }
        // The first excursion keeps its plain id, and the second gets the "@1" form.
        QCOMPARE(
            ids, (QStringList{u"excursion/0/ExcursionName"_s, u"excursion/0@1/ExcursionName"_s}));

        QString error;
        QByteArray bytes = writeTranslationFile(
            inventory.units(u"lv"_s), u"lv"_s, TranslationFileFormat::xliff, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QByteArray source = "<source>Second tour</source>";
        QVERIFY(bytes.contains(source));
        // Only the second tour's unit receives a Latvian target. The plan must therefore make
        // exactly one change, on the second excursion.
        bytes.replace(source, source + "<target>Otrā ekskursija</target>");
        const auto read = XliffReader::read(bytes);
        QVERIFY2(std::holds_alternative<TranslationFile>(read), qPrintable(refusal(read)));

        const TranslationImportPlan plan
            = TranslationImportPlan::make(inventory, std::get<TranslationFile>(read));
        QVERIFY(plan.unknownIds.isEmpty());
        QCOMPARE(plan.changes.size(), 1);
        const TranslationDocuments after = plan.applyTo(documents, inventory, {});
        QCOMPARE(after.excursions.at(1).formFields().value(u"ExcursionName lv"_s).toText(),
            u"Otrā ekskursija"_s);
        // The first excursion, which shares the ID, must stay without a Latvian name.
        QVERIFY(!after.excursions.at(0).formFields().containsNonEmpty(u"ExcursionName lv"_s));
    }

    // Units that still share an id (made by hand) are refused by name, never written as a file
    // that no tool accepts.
    void writerRefusesRepeatedIds()
    {
        const TranslationUnit unit = unitOf(u"excursion/3/ExcursionName"_s, u"Tour"_s, {});
        QString error;
        // The same unit twice gives one id twice. The writer returns no bytes and names the id in
        // the error.
        const QByteArray bytes = XliffWriter::write({unit, unit}, u"lv"_s, &error);
        QVERIFY(bytes.isEmpty());
        QVERIFY2(error.contains(u"excursion/3/ExcursionName"_s), qPrintable(error));
    }

    // A large file is read and planned on a worker thread: the state says which file is being
    // read, the event loop goes on turning meanwhile, and the plan follows.
    void largeFileReadOffTheWindowThread()
    {
        QTemporaryDir settingsDir;
        // BlocRun sets up the stores, the settings and the bloc over the project; its factory
        // builds the bloc under test.
        BlocRun<TranslationBloc> run(settingsDir.path(), m_project,
            [](ProjectStores &stores, ConstructorSettingsRepository &settings) {
                return std::make_unique<TranslationBloc>(TranslationStores::of(stores), settings);
            });
        TranslationBloc &bloc = *run.bloc;

        QList<TranslationUnit> units;
        const QString text = QString(100, u'w');
        // 30,000 units of 100 characters, with ids from exhibit/100 up. The plan expects every one
        // to be unknown.
        for (int i = 0; i < 30'000; ++i)
            units.append(unitOf(u"exhibit/%1/ExhibitTitle"_s.arg(i + 100), text, text));
        const QString path = m_dir.filePath(u"large.xlf"_s);
        putFile(path, XliffWriter::write(units, u"lv"_s));

        bool loopTurnedWhileReading = false;
        // Each state that names a file being read queues a zero-delay call. That call runs only if
        // the event loop turns, and it records whether reading is still under way when it does.
        connect(&bloc, &TranslationBloc::stateChanged, this, [&](const TranslationState &state) {
            if (!state.importReading.isEmpty()) {
                QTimer::singleShot(0, this,
                    [&] { loopTurnedWhileReading = !bloc.state().importReading.isEmpty(); });
            }
        });
        bloc.add(TranslationImportFileChosen{path});
        // Up to sixty seconds is allowed for reading and planning the large file.
        QTRY_VERIFY_WITH_TIMEOUT(bloc.state().importPlan.has_value(), 60'000);
        const QList<TranslationState> states = run.statesSinceSend();
        QVERIFY(states.size() >= 2);
        // The first state after the file is chosen names only the file, not its path, and carries
        // no plan yet.
        QCOMPARE(states.constFirst().importReading, u"large.xlf"_s);
        QVERIFY(!states.constFirst().importPlan);
        QVERIFY(loopTurnedWhileReading);
        QVERIFY(bloc.state().importReading.isEmpty());
        QCOMPARE(bloc.state().importPlan->unknownIds.size(), units.size());
        QCOMPARE(bloc.state().importFileName, u"large.xlf"_s);

        // Cancelled while reading: the late plan is dropped.
        bloc.add(TranslationImportCancelled{});
        QTRY_VERIFY(!bloc.state().importPlan.has_value());
        // Cancelling right after choosing the file ends the reading at once. Waiting for the
        // thread pool and one more short turn of the loop lets any late result arrive, and it must
        // not bring a plan back.
        bloc.add(TranslationImportFileChosen{path});
        bloc.add(TranslationImportCancelled{});
        QTRY_VERIFY(bloc.state().importReading.isEmpty());
        QThreadPool::globalInstance()->waitForDone();
        QTest::qWait(50);
        QVERIFY(!bloc.state().importPlan.has_value());
    }
};

VELKO_TEST_GUILESS_MAIN(TestXliffInterchange)

} // namespace tst_xliffinterchange
} // namespace
#include "tst_xliffinterchange.moc"
