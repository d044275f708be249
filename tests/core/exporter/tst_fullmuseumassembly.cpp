// The parts of the publication document built from complete models: cards, pages, excursion
// copies and exhibit pages, with their language rules and fallbacks.

#include "core/complete/constructorcompleteexcursionmodel.h"
#include "core/complete/constructorcompleteexhibitmodel.h"
#include "core/complete/constructorcompletemuseummodel.h"
#include "core/complete/constructorcompleteroutemodel.h"
#include "core/complete/constructorparagraphmodulemodel.h"
#include "core/complete/constructorphotomodulemodel.h"
#include "core/exporter/fullmuseumassembly.h"
#include "core/exporter/publicationlanguages.h"
#include "suiteregistry.h"

#include <QtTest>

#include <limits>

using namespace velko;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_fullmuseumassembly {
using Json = nlohmann::ordered_json;

// Compact dumping removes layout, so comparisons depend only on content; ordered_json keeps keys
// in insertion order, so key order is compared too.
QString dump(const Json &json)
{
    return QString::fromStdString(json.dump());
}

// The expected JSON as written in the test, compacted.
QString expected(const char *json)
{
    // Parsing the raw literal and dumping it through dump() drops the test's own indentation and
    // line breaks but keeps its key order; a malformed literal throws from parse rather than
    // failing the comparison.
    return dump(Json::parse(json));
}

// Builds a museum with one name record per language, named "Museum " plus the language code, and a
// key of thirty 'k' characters; the default number 9 is the museum_id expected throughout
// withoutExcursions.
ConstructorCompleteMuseumModel museum(
    const QStringList &nameLanguages, double lat = 56.9496, double lng = 24.1, qint64 number = 9)
{
    QList<Localization<LocFieldsMuseumDescriptionModel>> names;
    for (const QString &language : nameLanguages)
        names.append({language, LocFieldsMuseumDescriptionModel{u"Museum "_s + language}});
    return ConstructorCompleteMuseumModel(
        number, QString(30, u'k'), u"/m.jpg"_s, Location{lat, lng}, names);
}

// Every "museum_id" of the document, in document order.
void collectMuseumIds(const Json &node, QList<qint64> &found)
{
    // Looks only at the value under each "museum_id" and does not descend into it; a value that is
    // not an integer is recorded as -1, so the test fails on a wrong type instead of skipping that
    // id.
    if (node.is_object()) {
        for (auto member = node.begin(); member != node.end(); ++member) {
            if (member.key() == "museum_id")
                found.append(member->is_number_integer() ? member->get<qint64>() : -1);
            else
                collectMuseumIds(*member, found);
        }
    } else if (node.is_array()) {
        for (const Json &element : node)
            collectMuseumIds(element, found);
    }
}

// Each language record titles the exhibit "T " plus the language, leaves subtitle, description and
// audio empty and sets the number "3", which is why the expected main_module of an exhibit page
// reads that way.
std::shared_ptr<ConstructorCompleteExhibitModel> exhibit(
    const QStringList &languages, const ModuleModels &modules = {})
{
    QList<Localization<LocFieldsExhibitModel>> records;
    for (const QString &language : languages)
        records.append({language,
            LocFieldsExhibitModel{
                u"T "_s + language, std::nullopt, std::nullopt, std::nullopt, u"3"_s}});
    return std::make_shared<ConstructorCompleteExhibitModel>(u"/e.jpg"_s, records, modules);
}

// Each excursion lasts 45 minutes, shows "/t.jpg" and is named "Tour " plus the language; the id
// is what the page headers carry as excursionId.
ConstructorCompleteExcursionModel excursion(
    const QStringList &nameLanguages, const ExcursionSteps &steps, int id = 0)
{
    QList<Localization<LocFieldsExcursionModel>> names;
    for (const QString &language : nameLanguages)
        names.append({language, LocFieldsExcursionModel{u"Tour "_s + language}});
    return ConstructorCompleteExcursionModel(
        std::chrono::minutes(45), u"/t.jpg"_s, nullptr, id, names, steps);
}

// Follows the export's order: the excursions' language sets come first, the museum languages are
// derived from those sets, and the page languages from the museum and excursions together.
wire::FullMuseum assemble(const ConstructorCompleteMuseumModel &m,
    const QList<ConstructorCompleteExcursionModel> &excursions)
{
    const QList<LanguageSet> sets = getAvailableExcursionsLanguages(excursions);
    return createFullMuseum(m, excursions, getAvailableMuseumLanguages(sets), sets,
        getPossibleMuseumPageLanguages(m, excursions));
}

class TestFullMuseumAssembly : public QObject
{
    Q_OBJECT

private slots:
    // With no excursions, each card and page still appears once per museum name language, every
    // card lists no languages, and the latitude and longitude are written as strings.
    void withoutExcursions()
    {
        const wire::FullMuseum document = assemble(museum({u"en"_s, u"lv"_s}), {});
        QCOMPARE(dump(document.toJson()), expected(R"({
          "museum_descriptions": [
            {"language": "en", "field": {"museum_id": 9, "name": "Museum en", "image_path": "/m.jpg",
              "location": {"lat": "56.9496", "lng": "24.1"}, "available_languages": []}},
            {"language": "lv", "field": {"museum_id": 9, "name": "Museum lv", "image_path": "/m.jpg",
              "location": {"lat": "56.9496", "lng": "24.1"}, "available_languages": []}}],
          "museum": [
            {"language": "en", "field": {"museum_id": 9, "museum_name": "Museum en", "excursions": []}},
            {"language": "lv", "field": {"museum_id": 9, "museum_name": "Museum lv", "excursions": []}}],
          "excursions": []})"));
    }

    // The museum number is written whole into the cards, the pages and the excursion headers,
    // whatever its size.
    void museumNumberIsWrittenWhole_data()
    {
        // The rows sit on both sides of the 32-bit limits; truncated to 32 bits, 4'294'967'297
        // would become 1 and 2'147'483'648 would turn negative, so any narrowing shows up as a
        // wrong id.
        QTest::addColumn<qint64>("number");
        QTest::newRow("small") << qint64(9);
        QTest::newRow("largest of 32 bits") << qint64(2'147'483'647);
        QTest::newRow("just beyond 32 bits") << qint64(2'147'483'648);
        QTest::newRow("three billion") << qint64(3'000'000'000);
        QTest::newRow("beyond 32 bits unsigned") << qint64(4'294'967'297);
        QTest::newRow("largest of 64 bits") << std::numeric_limits<qint64>::max();
    }

    void museumNumberIsWrittenWhole()
    {
        QFETCH(qint64, number);
        // One tour with id 3, named and staged in both en and lv, so every part of the document
        // that carries a museum id is produced.
        const auto tour = excursion({u"en"_s, u"lv"_s}, {exhibit({u"en"_s, u"lv"_s})}, 3);
        const Json json
            = assemble(museum({u"en"_s, u"lv"_s}, 56.9496, 24.1, number), {tour}).toJson();
        QList<qint64> found;
        collectMuseumIds(json, found);
        // Two cards, the pages and their excursion, two excursion copies.
        QVERIFY(found.size() >= 6);
        // Every id found must equal the row's number; a -1 from a non-integer value or a truncated
        // value fails here.
        QCOMPARE(found, QList<qint64>(found.size(), number));
        // The comma ends the match right after the digits, so the number must appear in its plain
        // integer form; a decimal or exponent form such as 3e+09 would not match.
        QVERIFY(dump(json).contains(u"\"museum_id\":"_s + QString::number(number) + u","_s));
    }

    void cardsListTheExcursionLanguagesNotTheMuseums()
    {
        // The museum is named in en and lv, so there are two cards, yet each lists ru then en, the
        // order of the set passed in; the latitude 56 is written as "56.0".
        const auto cards = getFullMuseumDescriptions(
            museum({u"en"_s, u"lv"_s}, 56, -0.5), LanguageSet{u"ru"_s, u"en"_s});
        QCOMPARE(cards.size(), 2);
        for (const auto &card : cards) {
            QCOMPARE(card.field.availableLanguages, (QStringList{u"ru"_s, u"en"_s}));
            QCOMPARE(card.field.location, (wire::Location{u"56.0"_s, u"-0.5"_s}));
        }
    }

    void pageInALanguageWithoutMuseumNameUsesEnglish()
    {
        // The museum is named only in en, while the page languages are en and ru; the ru page
        // falls back to the English museum name but keeps the tour's ru name and its id 4.
        const auto tour = excursion({u"en"_s, u"ru"_s}, {exhibit({u"en"_s})}, 4);
        const auto pages = getFullMuseumMuseumPage(
            museum({u"en"_s}), {tour}, {LanguageSet{u"en"_s}}, LanguageSet{u"en"_s, u"ru"_s});
        QCOMPARE(pages.size(), 2);
        QCOMPARE(pages.at(1).language, u"ru"_s);
        QCOMPARE(pages.at(1).field.museumName, u"Museum en"_s);
        // Only the names follow the page's language.
        QCOMPARE(pages.at(1).field.excursions.at(0).excursionName, u"Tour ru"_s);
        QCOMPARE(pages.at(0).field.excursions.at(0).excursionName, u"Tour en"_s);
        QCOMPARE(pages.at(1).field.excursions.at(0).excursionId, 4);
    }

    void excursionInALanguageWithoutPageTakesTheEnglishHeader()
    {
        // Offered in lv through its steps, though nothing is named in lv.
        const auto tour = excursion({u"en"_s}, {exhibit({u"en"_s, u"lv"_s})});
        const wire::FullMuseum document = assemble(museum({u"en"_s}), {tour});
        QCOMPARE(document.museum.size(), 1);
        QCOMPARE(document.excursions.size(), 1);
        QCOMPARE(document.excursions.at(0).size(), 2);
        // The second copy is the lv one, following the language order derived from the steps.
        const auto &latvian = *document.excursions.at(0).at(1);
        QCOMPARE(latvian.language, u"lv"_s);
        QCOMPARE(latvian.field.language, u"lv"_s);
        // The museum has only an en page, so the lv copy carries the header of that page, with the
        // English tour name, while its exhibit page is still titled in lv.
        QCOMPARE(latvian.field.excursionDescription, document.museum.at(0).field.excursions.at(0));
        QCOMPARE(latvian.field.excursionDescription.excursionName, u"Tour en"_s);
        QCOMPARE(
            dump(latvian.field.pages.at(0)->toJson().at("main_module").at("title")), u"\"T lv\""_s);
    }

    // The paragraph has only an en record; the photo has an en caption and an lv record with no
    // caption. In lv the paragraph is dropped and the photo is kept with a null title.
    void modulesWithoutARecordAreLeftOut()
    {
        const auto paragraph = std::make_shared<ConstructorParagraphModuleModel>(
            QList<Localization<LocFieldsParagraphModuleModel>>{
                {u"en"_s, {std::nullopt, u"Amber is resin."_s}}});
        const auto photo = std::make_shared<ConstructorPhotoModuleModel>(u"/p.jpg"_s,
            QList<Localization<LocFieldsPhotoModuleModel>>{
                {u"en"_s, {u"Caption"_s}}, {u"lv"_s, {std::nullopt}}});
        const auto amber = exhibit({u"en"_s, u"lv"_s}, {paragraph, photo});
        // The page-level "number" is null while the main module keeps the exhibit's number "3".
        QCOMPARE(dump(getExhibitPage(*amber, u"lv"_s)->toJson()), expected(R"({
          "type": "exhibit",
          "main_module": {"title": "T lv", "subtitle": null, "description": null,
                          "audio_path": null, "image_path": "/e.jpg", "number": "3"},
          "modules": [{"type": "photo", "title": null, "image_path": "/p.jpg"}],
          "number": null})"));
        QCOMPARE(dump(getExhibitPage(*amber, u"en"_s)->toJson().at("modules")), expected(R"([
          {"type": "paragraph", "title": null, "text": "Amber is resin."},
          {"type": "photo", "title": "Caption", "image_path": "/p.jpg"}])"));
        // The exhibit's own texts fall back; its modules do not.
        QCOMPARE(dump(getExhibitPage(*amber, u"ru"_s)->toJson().at("modules")), u"[]"_s);
        QCOMPARE(dump(getExhibitPage(*amber, u"ru"_s)->toJson().at("main_module").at("title")),
            u"\"T en\""_s);
    }

    // The language set lv, ru is given directly, while the only page language is en; the lv copy
    // uses the route's lv text and the ru copy, lacking a ru record, uses the en text.
    void routeTextFallsBackToEnglish()
    {
        const auto route = std::make_shared<ConstructorCompleteRouteModel>(u"/r.jpg"_s,
            QList<Localization<LocFieldRouteModel>>{
                {u"en"_s, {u"Left"_s}}, {u"lv"_s, {u"Pa kreisi"_s}}});
        const auto tour = excursion({u"en"_s}, {route});
        const auto excursions = getFullMusemExcursions({tour}, {LanguageSet{u"lv"_s, u"ru"_s}},
            getFullMuseumMuseumPage(
                museum({u"en"_s}), {tour}, {LanguageSet{u"lv"_s, u"ru"_s}}, LanguageSet{u"en"_s}));
        QCOMPARE(dump(excursions.at(0).at(0)->field.pages.at(0)->toJson()),
            expected(R"({"type": "route", "text": "Pa kreisi", "image_path": "/r.jpg"})"));
        QCOMPARE(dump(excursions.at(0).at(1)->field.pages.at(0)->toJson()),
            expected(R"({"type": "route", "text": "Left", "image_path": "/r.jpg"})"));
    }

    void excursionWithoutLanguagesHasAnEmptyList()
    {
        // One exhibit exists only in lv and the other only in en, so the excursion is left with no
        // language; passing the same tour twice checks that each entry yields an empty list of
        // copies.
        const auto tour = excursion({u"en"_s}, {exhibit({u"lv"_s}), exhibit({u"en"_s})});
        const wire::FullMuseum document = assemble(museum({u"en"_s}), {tour, tour});
        QCOMPARE(dump(document.toJson().at("excursions")), u"[[],[]]"_s);
        // The museum page still lists both excursions, each with an empty availableLanguages.
        QCOMPARE(document.museum.at(0).field.excursions.size(), 2);
        QVERIFY(document.museum.at(0).field.excursions.at(0).availableLanguages.isEmpty());
    }
};

VELKO_TEST_GUILESS_MAIN(TestFullMuseumAssembly)

} // namespace tst_fullmuseumassembly
} // namespace
#include "tst_fullmuseumassembly.moc"
