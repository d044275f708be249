// XLIFF 1.2 and CSV translation files: what is written, that it reads back unchanged, and that
// broken or hostile files are refused with their line and column.

#include "suiteregistry.h"
#include "core/translation/csvtranslationreader.h"
#include "core/translation/csvtranslationwriter.h"
#include "core/translation/translationfile.h"
#include "core/translation/xliffreader.h"
#include "core/translation/xliffwriter.h"

#include <QXmlStreamReader>
#include <QtTest>

using namespace velko;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_translationfiles {

// Three units that stress escaping: the plain one has typographic quotes in its note, the second
// copies it and adds leading and trailing spaces, an LF, both quote kinds, angle brackets, a
// literal "&amp;", a CRLF and a character outside the Basic Multilingual Plane, and the third has
// an empty target and a field written with a space although its id uses a hyphen.
QList<TranslationUnit> trickyUnits()
{
    TranslationUnit plain;
    plain.id = u"exhibit/0/ExhibitTitle"_s;
    plain.itemId = u"exhibit/0"_s;
    plain.field = u"ExhibitTitle"_s;
    plain.source = u"Great hall"_s;
    plain.target = u"Lielā zāle"_s;
    plain.note = u"Exhibit \u201CHall\u201D: title."_s;
    // Copied from plain, so itemId and note stay those of the title unit.
    TranslationUnit markup = plain;
    markup.id = u"exhibit/0/ExhibitDescription"_s;
    markup.field = u"ExhibitDescription"_s;
    markup.source = u"  Two lines,\nquotes \" ' and <b>&amp; \"x\", y\"  "_s;
    markup.target = u"Divas rindas,\r\nun \u017Eīmes \U0001F3DB"_s;
    TranslationUnit untranslated = plain;
    untranslated.id = u"exhibit/0/module/3/QuizAnswer-2"_s;
    untranslated.itemId = u"exhibit/0/module/3"_s;
    untranslated.field = u"QuizAnswer 2"_s;
    untranslated.source = u"1000"_s;
    // An empty target is what makes this unit untranslated: the XLIFF writer gives it no <target>,
    // so xliffStructure counts 3 units but only 2 targets.
    untranslated.target.clear();
    return {plain, markup, untranslated};
}

// What reading a written file should give: each unit's fourth member, the exported text, equals
// its target, so the untranslated unit has an empty target and an empty exported text.
TranslationFile expectedFile(const QString &language)
{
    TranslationFile file;
    file.targetLanguage = language;
    for (const TranslationUnit &unit : trickyUnits())
        file.units.append({unit.id, unit.source, unit.target, unit.target});
    return file;
}

QByteArray xliff(const QByteArray &body, const QByteArray &prolog = {})
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + prolog
        + "<xliff xmlns=\"urn:oasis:names:tc:xliff:document:1.2\" version=\"1.2\">\n"
          "<file original=\"texts\" datatype=\"plaintext\" source-language=\"en\" "
          "target-language=\"lv\">\n<body>\n"
        + body + "\n</body>\n</file>\n</xliff>\n";
}

// The refusal of a read, or the empty text when it succeeded.
QString refusal(const std::variant<TranslationFile, TranslationFileError> &read)
{
    const auto *error = std::get_if<TranslationFileError>(&read);
    return error ? error->describe(u"file"_s) : QString();
}

class TestTranslationFiles : public QObject
{
    Q_OBJECT

private slots:
    void xliffRoundTrip_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("written");
        // Tags the tools already share are written unchanged.
        QTest::newRow("Latvian") << u"lv"_s << u"lv"_s;
        // The file names languages as translation tools do; the project's tag comes back.
        QTest::newRow("Estonian is et in the file") << u"ee"_s << u"et"_s;
        QTest::newRow("Ukrainian is uk in the file") << u"ua"_s << u"uk"_s;
    }

    void xliffRoundTrip()
    {
        QFETCH(QString, language);
        QFETCH(QString, written);
        // Written under the project's tag, checked under the tag the file uses, and read back
        // under the project's tag, so the reader must map "et" back to "ee".
        const QByteArray bytes = XliffWriter::write(trickyUnits(), language);
        QVERIFY(bytes.contains("target-language=\"" + written.toUtf8() + "\""));
        const auto read = XliffReader::read(bytes);
        QVERIFY2(std::holds_alternative<TranslationFile>(read), qPrintable(refusal(read)));
        QCOMPARE(std::get<TranslationFile>(read), expectedFile(language));
    }

    // The shape XLIFF 1.2 requires, element by element (the schema check of the export).
    void xliffStructure()
    {
        QXmlStreamReader xml(XliffWriter::write(trickyUnits(), u"lv"_s));
        // Stack of the open elements' names; path.value(-1) on an empty list gives an empty
        // QString, so the root's parent compares as empty.
        QStringList path;
        int units = 0;
        int targets = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                // Any element outside the XLIFF 1.2 namespace fails, including children the writer
                // might add.
                QCOMPARE(xml.namespaceUri().toString(), XliffWriter::kNamespace);
                const QString parent = path.value(path.size() - 1);
                const QString name = xml.name().toString();
                const QXmlStreamAttributes attributes = xml.attributes();
                if (name == u"xliff") {
                    QVERIFY(path.isEmpty());
                    QCOMPARE(attributes.value(u"version"_s), u"1.2"_s);
                } else if (name == u"file") {
                    QCOMPARE(parent, u"xliff"_s);
                    for (const QString &required :
                        {u"original"_s, u"datatype"_s, u"source-language"_s})
                        QVERIFY2(attributes.hasAttribute(required), qPrintable(required));
                } else if (name == u"body") {
                    QCOMPARE(parent, u"file"_s);
                } else if (name == u"group") {
                    // Groups may nest, so a group or unit may sit in either body or another group.
                    QVERIFY(parent == u"body" || parent == u"group");
                } else if (name == u"trans-unit") {
                    QVERIFY(parent == u"body" || parent == u"group");
                    QVERIFY(!attributes.value(u"id"_s).isEmpty());
                    ++units;
                } else if (name == u"source" || name == u"target" || name == u"note") {
                    QCOMPARE(parent, u"trans-unit"_s);
                    if (name == u"target") {
                        // Each written target must carry state "translated"; placeholders are only
                        // written when asked for, see placeholdersWritten.
                        QCOMPARE(attributes.value(u"state"_s), u"translated"_s);
                        ++targets;
                    }
                } else {
                    // Any element the shape above does not list fails the test.
                    QFAIL(qPrintable(u"unexpected element "_s + name));
                }
                path.append(name);
            } else if (xml.isEndElement()) {
                // Pops on every end element, keeping path in step with the nesting so parent is
                // always the enclosing element.
                path.removeLast();
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(units, 3);
        QCOMPARE(targets, 2);
    }

    void xliffRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("line");

        // A well-formed unit for the cases where only the envelope or prolog is at fault.
        const QByteArray unit = "<trans-unit id=\"a\"><source>A</source><target>B</target>"
                                "</trans-unit>";
        QTest::newRow("unclosed element")
            << xliff("<trans-unit id=\"a\"><source>A</source>\n<target>B</source></trans-unit>")
            << u"Opening and ending tag mismatch"_s << 6;
        QTest::newRow("billion laughs")
            << xliff("<trans-unit id=\"a\"><source>&lol9;</source></trans-unit>",
                   "<!DOCTYPE xliff [\n<!ENTITY lol \"lol\">\n"
                   "<!ENTITY lol2 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">\n"
                   "<!ENTITY lol9 \"&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;\">\n]>\n")
            << u"document type (DTD)"_s << 6;
        QTest::newRow("external entity")
            << xliff("<trans-unit id=\"a\"><source>&x;</source></trans-unit>",
                   "<!DOCTYPE xliff [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>\n")
            << u"document type (DTD)"_s << 2;
        QTest::newRow("external DTD")
            << xliff(unit, "<!DOCTYPE xliff SYSTEM \"http://example.com/xliff.dtd\">\n")
            << u"document type (DTD)"_s << 2;
        // &nbsp; is none of XML's predefined entities and no DTD is allowed, so the reader names
        // it as undeclared.
        QTest::newRow("undeclared entity")
            << xliff("<trans-unit id=\"a\"><source>&nbsp;</source></trans-unit>") << u"nbsp"_s << 5;
        // Inline elements such as <x> inside a target are refused.
        QTest::newRow("markup inside a target")
            << xliff("<trans-unit id=\"a\"><source>A</source><target><x id=\"1\"/>B"
                     "</target></trans-unit>")
            << u"markup (<x>)"_s << 5;
        QTest::newRow("unit twice") << xliff(unit + "\n" + unit) << u"\"a\" appears twice"_s << 6;
        QTest::newRow("unit without source")
            << xliff("<trans-unit id=\"a\"><target>B</target></trans-unit>") << u"has no <source>"_s
            << 5;
        QTest::newRow("XLIFF 2.0")
            << QByteArray("<xliff xmlns=\"urn:oasis:names:tc:xliff:document:2.0\" "
                          "version=\"2.0\" srcLang=\"en\"/>")
            << u"only XLIFF version 1.2"_s << 1;
        QTest::newRow("not XLIFF")
            << QByteArray("<html><body/></html>") << u"not an XLIFF file"_s << 1;
        QTest::newRow("English target")
            << xliff(unit).replace("\"lv\"", "\"en\"") << u"target language \"en\""_s << 3;
        // One character over translationfilelimits::kMaxTextLength, so the bound is reached
        // exactly.
        QTest::newRow("text over the bound") << xliff("<trans-unit id=\"a\"><source>"
            + QByteArray(translationfilelimits::kMaxTextLength + 1, 'x') + "</source></trans-unit>")
                                             << u"longer than 100000 characters"_s << 5;
        QTest::newRow("empty file") << QByteArray() << u"Premature end of document"_s << 1;
    }

    void xliffRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QFETCH(int, line);
        const auto read = XliffReader::read(bytes);
        QVERIFY(std::holds_alternative<TranslationFileError>(read));
        const TranslationFileError error = std::get<TranslationFileError>(read);
        // The message is matched by substring; line and a positive column are checked, and
        // describe() must put the file name, line and column in front.
        QVERIFY2(error.message.contains(message), qPrintable(error.message));
        QCOMPARE(error.line, line);
        QVERIFY(error.column > 0);
        QVERIFY(error.describe(u"lv.xlf"_s).startsWith(u"lv.xlf: line %1, column "_s.arg(line)));
    }

    // What translation tools add around units is skipped; their placeholders are no translation.
    void xliffToolAdditions()
    {
        // Nested groups, attributes such as approved, an <alt-trans> with its own target "C" and a
        // <note> around unit "a"; unit "b" holds its English text under "needs-translation".
        const auto read = XliffReader::read(
            xliff("<group id=\"g\"><group id=\"h\"><trans-unit id=\"a\" approved=\"yes\">"
                  "<source>A</source><target state=\"final\">B</target>"
                  "<alt-trans><source>A</source><target>C</target></alt-trans>"
                  "<note>n</note></trans-unit></group></group>"
                  "<trans-unit id=\"b\"><source>X</source>"
                  "<target state=\"needs-translation\">X</target></trans-unit>"));
        QVERIFY(std::holds_alternative<TranslationFile>(read));
        const TranslationFile file = std::get<TranslationFile>(read);
        // Unit "a" keeps its own target "B", not the alt-trans "C"; unit "b" reads as untranslated
        // because its target equals its source; neither has a velko-base note, so both exported
        // texts are empty.
        QCOMPARE(file.units,
            (QList<TranslationFileUnit>{
                {u"a"_s, u"A"_s, u"B"_s, {}}, {u"b"_s, u"X"_s, u""_s, {}}}));
    }

    // With placeholders, an untranslated unit's target is its English text: in XLIFF under the
    // state "needs-translation", in CSV with nothing exported; the translations stay as they are.
    void placeholdersWritten()
    {
        // The last argument turns placeholders on: the untranslated unit's source "1000" becomes
        // its target, so every unit, 3 in all, gets a <target>.
        const QByteArray xliffBytes = XliffWriter::write(trickyUnits(), u"lv"_s, nullptr, true);
        QVERIFY(xliffBytes.contains("<target state=\"needs-translation\">1000</target>"));
        QCOMPARE(xliffBytes.count("<target"), 3);
        const auto xliffRead = XliffReader::read(xliffBytes);
        QVERIFY2(
            std::holds_alternative<TranslationFile>(xliffRead), qPrintable(refusal(xliffRead)));
        // Read back, the placeholder counts as untranslated again, giving exactly what a write
        // without placeholders gives.
        QCOMPARE(std::get<TranslationFile>(xliffRead), expectedFile(u"lv"_s));

        // CSV has no state, so the reader keeps "1000" as the target; only the exported column,
        // still empty, shows it was not translated.
        const auto csvRead
            = CsvTranslationReader::read(CsvTranslationWriter::write(trickyUnits(), u"lv"_s, true));
        QVERIFY2(std::holds_alternative<TranslationFile>(csvRead), qPrintable(refusal(csvRead)));
        TranslationFile expected = expectedFile(u"lv"_s);
        expected.units[2].target = u"1000"_s;
        QCOMPARE(std::get<TranslationFile>(csvRead), expected);
    }

    // A target under a state saying it is still to be translated is a placeholder while it
    // holds the English text; once the translator changed it, wholly or in part, it is theirs
    // (some tools replace the text and leave the state). The text of the exported translation
    // comes from the note "velko-base" alone.
    void xliffTargetStates_data()
    {
        // Each row pairs a target element with the target the reader should return.
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QString>("expected");
        QTest::newRow("needs-translation, the English text")
            << QByteArray("<target state=\"needs-translation\">Amber museum</target>") << QString();
        QTest::newRow("new, the English text")
            << QByteArray("<target state=\"new\">Amber museum</target>") << QString();
        QTest::newRow("needs-translation, translated in part")
            << QByteArray("<target state=\"needs-translation\">Dzintara museum</target>")
            << u"Dzintara museum"_s;
        QTest::newRow("new, translated")
            << QByteArray("<target state=\"new\">Dzintara muzejs</target>") << u"Dzintara muzejs"_s;
        QTest::newRow("translated, the English text")
            << QByteArray("<target state=\"translated\">Amber museum</target>")
            << u"Amber museum"_s;
    }

    void xliffTargetStates()
    {
        QFETCH(QByteArray, target);
        QFETCH(QString, expected);
        // The first two notes do not count: the exported text is "Dzintars" from the velko-base
        // note in every row, whatever the target.
        const auto read
            = XliffReader::read(xliff("<trans-unit id=\"m\"><source>Amber museum</source>" + target
                + "<note>Museum name.</note><note from=\"translator\">x</note>"
                  "<note from=\"velko-base\" annotates=\"target\">Dzintars</note>"
                  "</trans-unit>"));
        QVERIFY2(std::holds_alternative<TranslationFile>(read), qPrintable(refusal(read)));
        QCOMPARE(std::get<TranslationFile>(read).units,
            (QList<TranslationFileUnit>{{u"m"_s, u"Amber museum"_s, expected, u"Dzintars"_s}}));
    }

    void csvRoundTrip()
    {
        const QByteArray bytes = CsvTranslationWriter::write(trickyUnits(), u"lv"_s);
        // Byte order mark, every field quoted, CRLF, and the columns id, field, en, the target
        // language, note and exported.
        QVERIFY(bytes.startsWith(
            "\xEF\xBB\xBF\"id\",\"field\",\"en\",\"lv\",\"note\",\"exported\"\r\n"));
        const auto read = CsvTranslationReader::read(bytes);
        QVERIFY2(std::holds_alternative<TranslationFile>(read), qPrintable(refusal(read)));
        QCOMPARE(std::get<TranslationFile>(read), expectedFile(u"lv"_s));
    }

    // A spreadsheet's own export: no byte order mark, fields quoted only where needed, LF.
    void csvFromSpreadsheet()
    {
        // Columns in another order with the note first, a quoted field holding an LF and doubled
        // quotes, and a trailing empty line that adds no row; the target language comes from the
        // header.
        const auto read = CsvTranslationReader::read(
            "note,id,en,de\nx,museum/MuseumName,Amber Museum,Bernsteinmuseum\n"
            "y,route/0/RouteText,\"Turn\nleft, then \"\"up\"\"\",\"Links\"\n\n");
        QVERIFY(std::holds_alternative<TranslationFile>(read));
        const TranslationFile file = std::get<TranslationFile>(read);
        QCOMPARE(file.targetLanguage, u"de"_s);
        QCOMPARE(file.units,
            (QList<TranslationFileUnit>{
                {u"museum/MuseumName"_s, u"Amber Museum"_s, u"Bernsteinmuseum"_s, {}},
                {u"route/0/RouteText"_s, u"Turn\nleft, then \"up\""_s, u"Links"_s, {}}}));
    }

    void csvRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("line");
        QTest::newRow("no target column")
            << QByteArray("id,en\na,b\n") << u"must name the columns"_s << 1;
        QTest::newRow("row too short") << QByteArray("id,en,lv\na,b,c\n\"x\ny\",z\nq,r\n")
                                       << u"has 2 columns, the header 3"_s << 3;
        // A quote in a field that did not open with one is refused.
        QTest::newRow("quote inside a field")
            << QByteArray("id,en,lv\na,b\"c,d\n") << u"quote inside a field"_s << 2;
        QTest::newRow("unterminated quote")
            << QByteArray("id,en,lv\na,\"b,c\n") << u"ends inside a quoted field"_s << 2;
        // 0xFF never occurs in UTF-8.
        QTest::newRow("not UTF-8") << QByteArray("id,en,lv\na,b,\xFF\n") << u"not UTF-8"_s << 2;
        QTest::newRow("unit twice")
            << QByteArray("id,en,lv\na,b,c\na,b,d\n") << u"\"a\" appears twice"_s << 3;
    }

    void csvRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QFETCH(int, line);
        const auto read = CsvTranslationReader::read(bytes);
        QVERIFY(std::holds_alternative<TranslationFileError>(read));
        const TranslationFileError error = std::get<TranslationFileError>(read);
        QVERIFY2(error.message.contains(message), qPrintable(error.message));
        // Only the line is checked here, unlike xliffRefused, which also checks the column and
        // describe().
        QCOMPARE(error.line, line);
    }
};

VELKO_TEST_GUILESS_MAIN(TestTranslationFiles)

} // namespace tst_translationfiles
} // namespace
#include "tst_translationfiles.moc"
