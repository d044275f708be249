// The whole project checked from its saved documents: every problem at once, with the titles,
// texts and order the export shows; and the golden publication document of a small project.

#include "goldenproject.h"
#include "suiteregistry.h"
#include "testkeyring.h"
#include "testsupport.h"

#include "core/exporter/fullmuseumassembly.h"
#include "core/exporter/projectvalidation.h"
#include "core/exporter/publicationplan.h"
#include "core/l10n/s.h"
#include "core/store/projectstores.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace velko;
using namespace velko::test;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_projectvalidation {
using Json = nlohmann::ordered_json;

// Expected word for word in Russian, even though init loads the English catalogue.
const QString kExhibitUntitled = u"Экспонат должен иметь название на хотя бы одном языке"_s;
const QString kQuizIncomplete = u"A quiz must have a question, 2. correct answers and the number "
                                u"of the correct answer in at least one language"_s;
// The check messages below begin with the field name and a space, then this text.
const QString kRequired = u"This field cannot be empty"_s;

// The key is exactly 30 characters long; tests derive faulty museums by replacing substrings of
// this text, so those substrings must stay as written.
const char *kMuseum = R"({"localization": ["en"], "formFields": {
    "MuseumID": "42", "MuseumKey": "AmberKey0123456789abcdefghijkl", "Latitude": "56.9496",
    "Longtitude": "24.1", "MuseumPhoto": "/images/museum.jpg", "MuseumName en": "Amber Museum"}})";

// Exhibit 0 "Gate" has no title; exhibit 1 is complete; exhibit 2 (no alias) has a quiz without
// a question and, left out of its order, a paragraph without text.
const char *kExhibits = R"([
  {"localizations": ["en"], "formFields": {"ExhibitAlias": "Gate"}, "modules": [], "modulesOrder": []},
  {"localizations": ["en"], "formFields": {"ExhibitTitle en": "Hall"}, "modules": [], "modulesOrder": []},
  {"localizations": ["en"], "formFields": {"ExhibitTitle en": "Room"},
   "modules": [{"kind": "quiz", "formFields": {"QuizAnswer 0 en": "a", "QuizAnswer 1 en": "b", "QuizCorrectAnswer en": 0}},
               {"kind": "paragraph", "formFields": {}}],
   "modulesOrder": [0]}])";

// Route 0 has a picture but no text; route 1 is complete.
const char *kRoutes = R"([
  {"localizations": ["en"], "formFields": {"RoutePhoto": "/images/way.png"}},
  {"localizations": ["en"], "formFields": {"RoutePhoto": "/images/way.png", "RouteText en": "Left"}}])";

// Builds one excursion in en by joining raw text without escaping, so fields and steps must
// already be valid JSON.
QByteArray excursion(int id, const QByteArray &fields, const QByteArray &steps)
{
    return QByteArray(R"({"excursionID": )") + QByteArray::number(id)
        + R"(, "localizations": ["en"], "formFields": )" + fields + R"(, "excursionSteps": )"
        + steps + "}";
}

// Complete fields whose picture init writes to disk, so they raise no problem of their own.
const char *kValidFields = R"({"ExcursionName en": "Tour", "ExcursionDuration": "30",
    "ExcursionPhoto": "/images/tour.jpg"})";

// The index points into exhibits.json or routes.json by position; with three exhibits and two
// routes, exhibit 7 and route 5 do not exist.
QByteArray step(const char *kind, int index)
{
    return QByteArray(R"({"excursionStepKind": ")") + kind + R"(", "excursionIndex": )"
        + QByteArray::number(index) + "}";
}

class TestProjectValidation : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Each test's init picks a new subfolder of the temporary directory, named by the current
    // milliseconds, so documents written by one test do not carry into the next.
    QString m_folder;
    ProjectStores m_stores{kTestKeyringService};

    // Every saved document lives under the folder's texts subfolder.
    void put(const QString &document, const QByteArray &content)
    {
        putFile(m_folder + u"/texts/"_s + document, content);
    }

    // The list is saved and read back through the excursion store, so the models go through the
    // same parsing as a saved project; value() expects the read to succeed.
    QList<ConstructorPartialExcursionModel> excursions(const QByteArray &list)
    {
        put(u"excursion.json"_s, list);
        return m_stores.excursions().getModel(m_folder).value();
    }

    // Runs the whole publication check and returns an empty list on success, otherwise the
    // problems in the order produced, which the tests compare exactly.
    ErrorDescriptions problems(const QList<ConstructorPartialExcursionModel> &chosen)
    {
        const auto plan
            = preparePublication(m_folder, chosen, S(), PublicationStores::of(m_stores));
        return plan.isSuccess() ? ErrorDescriptions{} : *plan.error();
    }

private slots:
    // Runs before each test: English catalogue, fresh folder, the three documents and the three
    // pictures they name; /images/missing.jpg is never written.
    void init()
    {
        S::load(u"en"_s);
        m_folder = m_dir.filePath(QString::number(QDateTime::currentMSecsSinceEpoch()));
        put(u"museum.json"_s, kMuseum);
        put(u"exhibits.json"_s, kExhibits);
        put(u"routes.json"_s, kRoutes);
        for (const char *asset : {"/images/museum.jpg", "/images/tour.jpg", "/images/way.png"})
            putFile(m_folder + QString::fromLatin1(asset), "x");
    }

    // Without the museum document, building the museum fails with a single problem titled
    // "Museum".
    void noMuseumDocument()
    {
        QFile::remove(m_folder + u"/texts/museum.json"_s);
        const auto museum = createCompleteMuseum(m_folder, S(), m_stores.museum());
        QCOMPARE(*museum.error(),
            (ErrorDescriptions{{u"Museum"_s,
                u"You have not saved data on the page \\\"Музей\\\". Save the "
                u"museum data and try again."_s}}));
    }

    // Replacing "ghijkl" with "hijkl" shortens the 30-character key to 29.
    void museumKeyOf29Characters()
    {
        put(u"museum.json"_s, QByteArray(kMuseum).replace("ghijkl", "hijkl"));
        QCOMPARE(*createCompleteMuseum(m_folder, S(), m_stores.museum()).error(),
            (ErrorDescriptions{
                {u"Museum"_s, u"MuseumKey The key length must be 30 characters"_s}}));
    }

    void descriptions_data()
    {
        QTest::addColumn<QByteArray>("chosen");
        QTest::addColumn<ErrorDescriptions>("expected");

        // Route 1 is complete and the fields are valid, so nothing is reported.
        QTest::newRow("valid") << "[" + excursion(0, kValidFields, "[" + step("route", 1) + "]")
                + "]" << ErrorDescriptions{};
        QTest::newRow("exhibit 7 of 3")
            << "[" + excursion(0, kValidFields, "[" + step("exhibit", 7) + "]") + "]"
            << ErrorDescriptions{{u"The excursion has a non-existent exhibit"_s,
                   u"Exhibit with ID 7 not found"_s}};
        QTest::newRow("route 5 of 2")
            << "[" + excursion(0, kValidFields, "[" + step("route", 5) + "]") + "]"
            << ErrorDescriptions{
                   {u"The excursion has a non-existent route"_s, u"Route with ID 5 not found"_s}};
        // The alias names the excursion in the step problem's text.
        QTest::newRow("no steps, named by alias")
            << "["
                + excursion(0, R"({"ExcursionAlias": "Old town", "ExcursionName en": "T",
                       "ExcursionDuration": "30", "ExcursionPhoto": "/images/tour.jpg"})",
                    "[]")
                + "]"
            << ErrorDescriptions{
                   {u"An excursion should have at least one step"_s, u"Excursion Old town"_s}};
        // An empty alias is used as it is, leaving the title "Excursion: " with nothing after it,
        // whereas the case below with no alias falls back to the number 1.
        QTest::newRow("empty alias") << "["
                + excursion(0, R"({"ExcursionAlias": "", "ExcursionName en": "T",
                       "ExcursionPhoto": "/images/tour.jpg"})",
                    "[" + step("route", 1) + "]")
                + "]" << ErrorDescriptions{{u"Excursion: "_s, u"ExcursionDuration "_s + kRequired}};
        QTest::newRow("route without text")
            << "[" + excursion(0, kValidFields, "[" + step("route", 0) + "]") + "]"
            << ErrorDescriptions{
                   {u"The route must be localised in at least one language"_s, u"Route"_s}};
        // Exhibit 0 is reported each time a step uses it; exhibit 2, having no alias, is named by
        // its index, and its paragraph, left out of the order, raises nothing.
        QTest::newRow("exhibit twice without title, quiz of exhibit 2")
            << "["
                + excursion(0, kValidFields,
                    "[" + step("exhibit", 0) + "," + step("exhibit", 1) + "," + step("exhibit", 0)
                        + "," + step("exhibit", 2) + "]")
                + "]"
            << ErrorDescriptions{{u"Exhibit Gate"_s, kExhibitUntitled},
                   {u"Exhibit Gate"_s, kExhibitUntitled}, {u"Exhibit 2 Quiz"_s, kQuizIncomplete}};
        // Checked once for the publication, the exhibit is still reported by each excursion.
        QTest::newRow("exhibit without title in two excursions")
            << "[" + excursion(0, kValidFields, "[" + step("exhibit", 0) + "]") + ","
                + excursion(
                    1, kValidFields, "[" + step("exhibit", 1) + "," + step("exhibit", 0) + "]")
                + "]"
            << ErrorDescriptions{
                   {u"Exhibit Gate"_s, kExhibitUntitled}, {u"Exhibit Gate"_s, kExhibitUntitled}};
        // The second chosen excursion without alias is named 1, whatever its place in the
        // project; the first one's problems all come first.
        QTest::newRow("two invalid excursions")
            << "["
                + excursion(3, R"({"ExcursionAlias": "Old town", "ExcursionName en": "T",
                       "ExcursionPhoto": "/images/tour.jpg", "ExcursionChildFriendlyMin": "9",
                       "ExcursionChildFriendlyMax": "4"})",
                    "[" + step("exhibit", 9) + "]")
                + "," + excursion(5, R"({"ExcursionDuration": "0"})", "[]") + "]"
            << ErrorDescriptions{{u"Excursion: Old town"_s, u"ExcursionDuration "_s + kRequired},
                   {u"Excursion: Old town"_s,
                       u"ExcursionChildFriendlyMin The minimum value must be less than the maximum "
                       u"value"_s},
                   {u"The excursion has a non-existent exhibit"_s,
                       u"Exhibit with ID 9 not found"_s},
                   {u"Excursion: 1"_s,
                       u"ExcursionDuration The value must be greater than or equal to 1"_s},
                   {u"Excursion: 1"_s, u"ExcursionPhoto "_s + kRequired},
                   {u"Excursion: 1"_s, u"ExcursionName en "_s + kRequired},
                   {u"An excursion should have at least one step"_s, u"Excursion 1"_s}};
    }

    // Each row goes through saving, reading back and the full publication check.
    void descriptions()
    {
        QFETCH(QByteArray, chosen);
        QFETCH(ErrorDescriptions, expected);
        QCOMPARE(problems(excursions(chosen)), expected);
    }

    // An invalid museum, two invalid excursions and a missing picture of a third: the
    // excursions' failure keeps their files from being looked for.
    void invalidMuseumAndExcursions()
    {
        // The museum's problems come first; excursion 0 lacks its duration and picture, excursion
        // 1 uses the textless route 0, and excursion 2 is valid apart from its missing picture.
        put(u"museum.json"_s,
            QByteArray(kMuseum)
                .replace("AmberKey0123456789abcdefghijkl", "short")
                .replace("\"/images/museum.jpg\"", "null"));
        const auto chosen = excursions("["
            + excursion(0, R"({"ExcursionName en": "T"})", "[" + step("route", 1) + "]") + ","
            + excursion(1, kValidFields, "[" + step("route", 0) + "]") + ","
            + excursion(2, R"({"ExcursionName en": "T", "ExcursionDuration": "5",
                  "ExcursionPhoto": "/images/missing.jpg"})",
                "[" + step("route", 1) + "]")
            + "]");
        QCOMPARE(problems(chosen),
            (ErrorDescriptions{{u"Museum"_s, u"MuseumKey The key length must be 30 characters"_s},
                {u"Museum"_s, u"MuseumPhoto "_s + kRequired},
                {u"Excursion: 0"_s, u"ExcursionDuration "_s + kRequired},
                {u"Excursion: 0"_s, u"ExcursionPhoto "_s + kRequired},
                {u"The route must be localised in at least one language"_s, u"Route"_s}}));
    }

    void invalidMuseumAndMissingExcursionPicture()
    {
        // A museum ID of "4x2" is not an integer; with the excursion itself valid, the file check
        // still runs and reports the missing picture, so a museum failure alone does not stop it.
        put(u"museum.json"_s, QByteArray(kMuseum).replace("\"42\"", "\"4x2\""));
        const auto chosen = excursions("["
            + excursion(0, R"({"ExcursionName en": "T", "ExcursionDuration": "5",
                  "ExcursionPhoto": "/images/missing.jpg"})",
                "[" + step("route", 1) + "]")
            + "]");
        QCOMPARE(problems(chosen),
            (ErrorDescriptions{{u"Museum"_s, u"MuseumID This field requires an integer number"_s},
                {u"Can't find the file"_s, u"Selected path to the file: /images/missing.jpg"_s}}));
    }

    void unreadableDocumentIsNamed()
    {
        // The exhibit document is cut off after "[{", so it cannot be parsed.
        put(u"exhibits.json"_s, "[{");
        const ErrorDescriptions found = problems(
            excursions("[" + excursion(0, kValidFields, "[" + step("route", 1) + "]") + "]"));
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.at(0).title, u"The file could not be read"_s);
        // The text must name the unreadable document; QVERIFY2 prints that text when it does not.
        QVERIFY2(found.at(0).text.contains(u"exhibits.json"_s), qPrintable(found.at(0).text));
    }

    void moduleLeftOutOfTheOrderIsNeitherCheckedNorPublished()
    {
        // Module 0, a paragraph without text, is absent from modulesOrder, so building the exhibit
        // succeeds and keeps only module 1.
        put(u"exhibits.json"_s,
            R"([{"localizations": ["en"], "formFields": {"ExhibitTitle en": "H"},
            "modules": [{"kind": "paragraph", "formFields": {}},
                        {"kind": "paragraph", "formFields": {"ParagrapText en": "Shown"}}],
            "modulesOrder": [1]}])");
        const auto exhibit
            = createCompleteExhibit(0, m_stores.exhibits().getModel(m_folder)->at(0), S());
        QVERIFY(exhibit.isSuccess());
        QCOMPARE(exhibit.value().additionModules().size(), 1);
    }

    // Checked in the interface language of the catalogue given.
    void latvianInterface()
    {
        QFile::remove(m_folder + u"/texts/museum.json"_s);
        // Loading the Latvian catalogue changes the title of the same missing-museum problem from
        // "Museum" to "Muzejs".
        S::load(u"lv"_s);
        const auto museum = createCompleteMuseum(m_folder, S(), m_stores.museum());
        QCOMPARE(museum.error()->at(0).title, u"Muzejs"_s);
    }

    // A field's check made once for the publication still speaks the interface language of
    // each run: the second run, after a switch to Latvian, gives its message in Latvian.
    void checksFollowTheInterfaceLanguage()
    {
        // A picture path of two spaces is reported as empty; value(0) yields an empty description
        // when there are no problems, so the comparison then fails instead of crashing.
        put(u"routes.json"_s,
            R"([{"localizations": ["en"], "formFields": {"RoutePhoto": "  ", "RouteText en": "L"}}])");
        const auto chosen
            = excursions("[" + excursion(0, kValidFields, "[" + step("route", 0) + "]") + "]");
        QCOMPARE(problems(chosen).value(0).title, u"RoutePhoto "_s + kRequired);
        // The same chosen models are checked again after the catalogue switch, so the message must
        // be produced on this run.
        S::load(u"lv"_s);
        QCOMPARE(problems(chosen).value(0).title, u"RoutePhoto Šis lauks nedrīkst būt tukšs"_s);
    }

    void goldenDocument()
    {
        // A separate folder keeps the golden project apart from the documents init wrote.
        const QString folder = m_dir.filePath(u"golden"_s);
        QVERIFY(goldenproject::create(folder));
        const auto plan = preparePublication(folder, m_stores.excursions().getModel(folder).value(),
            S(), PublicationStores::of(m_stores));
        // On failure, the first problem's text is printed.
        QVERIFY2(plan.isSuccess(), plan.isSuccess() ? "" : qPrintable(plan.error()->at(0).text));
        const PublicationPlan &p = plan.value();
        QCOMPARE(p.assets.toList(), goldenproject::assetNames());
        QCOMPARE(p.excursionsAliases, QStringList{u"Main"_s});
        // One entry per chosen excursion, empty because no language is missing.
        QCOMPARE(p.missingLanguages, QList<QList<MissingLanguage>>{{}});
        const wire::FullMuseum document
            = createFullMuseum(p.museum, p.excursions, p.museumAvailableLanguages,
                p.excursionsAvailableLanguages, p.possibleMuseumPageLanguages);
        // Dumping both sides with an indent of one compares them line by line; parsing the
        // expected text as ordered_json keeps its key order, so order must match too.
        QCOMPARE(QString::fromStdString(document.toJson().dump(1)),
            QString::fromStdString(
                Json::parse(goldenproject::expectedDocument().toStdString()).dump(1)));
    }

    void missingLanguagesNameTheSteps()
    {
        const QString folder = m_dir.filePath(u"golden-ru"_s);
        QVERIFY(goldenproject::create(folder));
        // A Russian route text: the project has ru, the excursion's exhibits do not.
        QVERIFY(goldenproject::setFormValue(
            folder, u"routes.json"_s, 0, u"RouteText ru"_s, u"Налево."_s));
        QVERIFY(
            goldenproject::setLanguages(folder, u"routes.json"_s, 0, {u"en"_s, u"lv"_s, u"ru"_s}));
        // Missing languages do not fail the plan: it still succeeds and only lists them.
        const auto plan = preparePublication(folder, m_stores.excursions().getModel(folder).value(),
            S(), PublicationStores::of(m_stores));
        QVERIFY(plan.isSuccess());
        // ru is missing from exhibits 0 and 1, named by step kind and index.
        const QList<MissingLanguage> expected{
            {u"ru"_s, {{ExcursionStepKind::exhibit, 0}, {ExcursionStepKind::exhibit, 1}}}};
        QCOMPARE(plan.value().missingLanguages, QList<QList<MissingLanguage>>{expected});
        // The description reads the language, a colon, then each step as its kind and index,
        // comma-separated.
        QCOMPARE(describeMissingLanguage(expected.at(0), S()), u"ru: exhibit 0, exhibit 1"_s);
    }
};

VELKO_TEST_GUILESS_MAIN(TestProjectValidation)

} // namespace tst_projectvalidation
} // namespace
#include "tst_projectvalidation.moc"
