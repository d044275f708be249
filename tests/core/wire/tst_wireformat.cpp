/*
 * Checks the JSON the wire records produce, key by key and byte by byte: coordinate text,
 * enumeration names, excursion and museum descriptions, exhibit pages with every module kind, and
 * the full museum document whose compact text is what gets sent. The shared builders hallTour and
 * amberPage return fixed records that several slots reuse, so changing either one changes many
 * expected strings at once. Data-driven slots pair a _data table with a body that QFETCHes its
 * columns. The suite also checks that records compare by content, how asset records are read, and
 * the exact messages given for malformed asset objects.
 */
#include "suiteregistry.h"
#include "core/wire/assetinfo.h"
#include "core/wire/coordinate.h"
#include "core/wire/exhibitpage.h"
#include "core/wire/fullmuseum.h"
#include "core/wire/interestingfactmodule.h"
#include "core/wire/paragraphmodule.h"
#include "core/wire/photomodule.h"
#include "core/wire/quizmodel.h"
#include "core/wire/routepage.h"
#include "core/wire/wireformaterror.h"

#include <QtTest>

using namespace velko::wire;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_wireformat {
using Json = nlohmann::ordered_json;
// The wire records, not the core models of the same names that a suite compiled in the same batch
// brings into view.
using velko::wire::ChildFriendly;
using velko::wire::Location;

// Compact text with no spaces; because Json is ordered_json, keys come out in insertion order, and
// every expected string below depends on that order.
QString dump(const Json &json)
{
    // The bytes nlohmann writes are read as UTF-8, so non-ASCII names survive into the QString.
    return QString::fromStdString(json.dump());
}

// Museum 7, excursion 3, 45 minutes and two languages; only the age range varies. The expected
// text in excursionDescription shows each language written with "assets_size":1, although none is
// given here.
ExcursionDescription hallTour(std::optional<ChildFriendly> childFriendly)
{
    return ExcursionDescription{7, 3, QStringLiteral("Hall tour"), 45,
        QStringLiteral("/images/tour.jpg"),
        {ExcursionLanguage{QStringLiteral("en")}, ExcursionLanguage{QStringLiteral("lv")}},
        childFriendly};
}

std::shared_ptr<const ExhibitPage> amberPage()
{
    // The subtitle is left empty so that the main module writes "subtitle":null.
    MainModule main{QStringLiteral("Amber"), std::nullopt, QStringLiteral("Baltic gold"),
        QStringLiteral("/audio/amber.mp3"), QStringLiteral("/images/amber.jpg"),
        QStringLiteral("12")};
    // Holds one module of each kind, in the order photo, paragraph, fact, quiz; the quiz's correct
    // index 1 points at "40 million years". Each call makes new objects, so two calls never share
    // a pointer, which recordsCompareByContent relies on.
    return std::make_shared<const ExhibitPage>(main,
        QList<ModulePtr>{
            std::make_shared<const PhotoModule>(std::nullopt, QStringLiteral("/images/a2.jpg")),
            std::make_shared<const ParagraphModule>(QStringLiteral("Origin"), std::nullopt),
            std::make_shared<const InterestingFactModule>(InterestingFactModuleType::loupe,
                QStringLiteral("Look closer"), QStringLiteral("An insect")),
            std::make_shared<const QuizModel>(QStringLiteral("How old?"),
                QStringList{QStringLiteral("1 year"), QStringLiteral("40 million years"),
                    QStringLiteral("100 years")},
                1)});
}

class WireFormatTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row is the exact text formatCoordinate must give. Whole numbers keep ".0" (56.0 gives
    // "56.0"). Values from 1e-6 up to just below 1e21 stay plain, while smaller or larger ones
    // switch to exponent form with a signed exponent: 1e-7 gives "1e-7", 1e21 gives "1e+21", and
    // 1.5e300 gives "1.5e+300".
    void coordinateText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole number") << 56.0 << QStringLiteral("56.0");
        QTest::newRow("one decimal") << 24.1 << QStringLiteral("24.1");
        QTest::newRow("negative half") << -0.5 << QStringLiteral("-0.5");
        QTest::newRow("zero") << 0.0 << QStringLiteral("0.0");
        QTest::newRow("latitude") << 56.9496 << QStringLiteral("56.9496");
        // 0.1 + 0.2 is not exactly 0.3, and the shortest digits that read back to that double need
        // 17 significant figures.
        QTest::newRow("shortest round trip") << 0.1 + 0.2 << QStringLiteral("0.30000000000000004");
        QTest::newRow("lower plain bound") << 1e-6 << QStringLiteral("0.000001");
        QTest::newRow("below plain range") << 0.0000001 << QStringLiteral("1e-7");
        QTest::newRow("negative small") << -2.5e-8 << QStringLiteral("-2.5e-8");
        QTest::newRow("upper plain bound") << 1e21 << QStringLiteral("1e+21");
        // Just under 1e21, so it is still written plainly with all its digits and a trailing ".0".
        QTest::newRow("large plain")
            << 123456789012345680000.0 << QStringLiteral("123456789012345680000.0");
        QTest::newRow("large exponent") << 1.5e300 << QStringLiteral("1.5e+300");
        QTest::newRow("long fraction")
            << -179.99999999999997 << QStringLiteral("-179.99999999999997");
    }
    void coordinateText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(formatCoordinate(value), text);
        // Reading the text back must give the identical double, so the format may never drop
        // digits a value needs.
        QCOMPARE(text.toDouble(), value);
    }

    // ModuleType::fact and InterestingFactModuleType::fact are different enumerations, yet both
    // are written as "fact".
    void enumerationTexts()
    {
        QCOMPARE(pageTypeToJson(PageType::route), QStringLiteral("route"));
        QCOMPARE(pageTypeToJson(PageType::exhibit), QStringLiteral("exhibit"));
        QCOMPARE(moduleTypeToJson(ModuleType::quiz), QStringLiteral("quiz"));
        QCOMPARE(moduleTypeToJson(ModuleType::paragraph), QStringLiteral("paragraph"));
        QCOMPARE(moduleTypeToJson(ModuleType::photo), QStringLiteral("photo"));
        QCOMPARE(moduleTypeToJson(ModuleType::fact), QStringLiteral("fact"));
        QCOMPARE(interestingFactModuleTypeToJson(InterestingFactModuleType::fact),
            QStringLiteral("fact"));
        QCOMPARE(interestingFactModuleTypeToJson(InterestingFactModuleType::question),
            QStringLiteral("question"));
        QCOMPARE(interestingFactModuleTypeToJson(InterestingFactModuleType::loupe),
            QStringLiteral("loupe"));
    }

    void excursionDescription_data()
    {
        QTest::addColumn<std::optional<ChildFriendly>>("childFriendly");
        QTest::addColumn<QString>("childFriendlyJson");
        // An absent age range is written as null; with a range, both keys are always present and
        // an open upper end gives "to_age":null.
        QTest::newRow("no age range") << std::optional<ChildFriendly>() << QStringLiteral("null");
        QTest::newRow("from 6 only") << std::optional(ChildFriendly{6, std::nullopt})
                                     << QStringLiteral(R"({"from_age":6,"to_age":null})");
        QTest::newRow("6 to 12") << std::optional(ChildFriendly{6, 12})
                                 << QStringLiteral(R"({"from_age":6,"to_age":12})");
    }
    void excursionDescription()
    {
        QFETCH(std::optional<ChildFriendly>, childFriendly);
        QFETCH(QString, childFriendlyJson);
        // The expected text fixes the order of every key; "child_friendly" comes last, so the
        // row's JSON is appended before the closing brace.
        QCOMPARE(dump(hallTour(childFriendly).toJson()),
            QStringLiteral(R"({"museum_id":7,"excursion_id":3,"excursion_name":"Hall tour",)"
                           R"("excursion_duration":45,"image_path":"/images/tour.jpg",)"
                           R"("available_languages":[{"language":"en","assets_size":1},)"
                           R"({"language":"lv","assets_size":1}],"child_friendly":)")
                + childFriendlyJson + u'}');
    }

    void exhibitPageWithEveryModule()
    {
        // Every module starts with its own "type" key. Empty optionals are written as null rather
        // than left out, and the page's "number" is null at the end even though the main module
        // carries "12".
        QCOMPARE(dump(amberPage()->toJson()),
            QStringLiteral(R"({"type":"exhibit","main_module":{"title":"Amber","subtitle":null,)"
                           R"("description":"Baltic gold","audio_path":"/audio/amber.mp3",)"
                           R"("image_path":"/images/amber.jpg","number":"12"},"modules":[)"
                           R"({"type":"photo","title":null,"image_path":"/images/a2.jpg"},)"
                           R"({"type":"paragraph","title":"Origin","text":null},)"
                           R"({"type":"fact","fact_type":"loupe","fact_title":"Look closer",)"
                           R"("fact_text":"An insect"},)"
                           R"({"type":"quiz","question":"How old?","answers":["1 year",)"
                           R"("40 million years","100 years"],"correct_answer_index":1}],)"
                           R"("number":null})"));
    }

    void museumCardAndPage()
    {
        // Location takes coordinate texts, so the JSON holds "lat" and "lng" as strings ("56.0",
        // "24.1") and not as numbers.
        const MuseumDescription card{7, QStringLiteral("Amber Museum"),
            QStringLiteral("/images/museum.jpg"),
            Location{formatCoordinate(56), formatCoordinate(24.1)},
            QStringList{QStringLiteral("en"), QStringLiteral("lv")}};
        // A language wrapper writes "language" first and nests the record under "field".
        QCOMPARE(dump(LocFieldMuseumDescription{QStringLiteral("en"), card}.toJson()),
            QStringLiteral(R"({"language":"en","field":{"museum_id":7,)"
                           R"("name":"Amber Museum","image_path":"/images/museum.jpg",)"
                           R"("location":{"lat":"56.0","lng":"24.1"},)"
                           R"("available_languages":["en","lv"]}})"));

        // With the optionals cleared, their keys are still written, each holding null.
        MuseumDescription unnamed = card;
        unnamed.name = std::nullopt;
        unnamed.availableLanguages = std::nullopt;
        const Json json = unnamed.toJson();
        QVERIFY(json.at("name").is_null());
        QVERIFY(json.at("available_languages").is_null());

        // An empty excursion list is written as [], not null.
        const Museum page{7, std::nullopt, {}};
        QCOMPARE(dump(LocFieldMuseum{QStringLiteral("ru"), page}.toJson()),
            QStringLiteral(R"({"language":"ru","field":{"museum_id":7,"museum_name":null,)"
                           R"("excursions":[]}})"));
    }

    void fullMuseumDocument()
    {
        // An excursion copy holds an exhibit page and a route page in that order; the route page
        // has no text.
        const Excursion lv{
            {amberPage(),
                std::make_shared<const RoutePage>(std::nullopt, QStringLiteral("/images/r.png"))},
            QStringLiteral("lv"), hallTour(std::nullopt)};
        // The document is built from three lists: museum descriptions (empty here), localised
        // museums, and one list per excursion of optional localised copies. The first excursion
        // has an "lv" copy and then an empty slot; the second has no copies.
        const FullMuseum document{{},
            {LocFieldMuseum{QStringLiteral("en"),
                Museum{7, QStringLiteral("Amber Museum"), {hallTour(std::nullopt)}}}},
            {{LocFieldExcursion{QStringLiteral("lv"), lv}, std::nullopt}, {}}};
        const Json json = document.toJson();
        // What the service receives is that JSON's compact text.
        QCOMPARE(document.toText(), QByteArray::fromStdString(json.dump()));

        QCOMPARE(dump(json.at("museum_descriptions")), QStringLiteral("[]"));
        QCOMPARE(json.at("museum").size(), 1u);
        // An excursion listed inside a museum is written the same way as a standalone
        // ExcursionDescription.
        QCOMPARE(
            json.at("museum")[0].at("field").at("excursions")[0], hallTour(std::nullopt).toJson());
        // One inner array per excursion; an element without a value stays in place as null.
        QCOMPARE(json.at("excursions").size(), 2u);
        QCOMPARE(dump(json.at("excursions")[1]), QStringLiteral("[]"));
        QVERIFY(json.at("excursions")[0][1].is_null());
        const Json &copy = json.at("excursions")[0][0];
        QCOMPARE(dump(copy.at("field").at("pages")[1]),
            QStringLiteral(R"({"type":"route","text":null,"image_path":"/images/r.png"})"));
        // Pages keep their order, and an exhibit page inside a document is written the same as on
        // its own.
        QCOMPARE(copy.at("field").at("pages")[0], amberPage()->toJson());
        QCOMPARE(copy.at("field").at("language"), "lv");

        // Because ordered_json keeps insertion order, reading the keys back in sequence shows the
        // order the document writes them in.
        QStringList keys;
        for (const auto &item : json.items())
            keys << QString::fromStdString(item.key());
        QCOMPARE(keys,
            (QStringList{QStringLiteral("museum_descriptions"), QStringLiteral("museum"),
                QStringLiteral("excursions")}));
        QStringList excursionKeys;
        for (const auto &item : copy.at("field").items())
            excursionKeys << QString::fromStdString(item.key());
        QCOMPARE(excursionKeys,
            (QStringList{QStringLiteral("pages"), QStringLiteral("language"),
                QStringLiteral("excursion_description")}));
    }

    // The document's text is written without a JSON tree: any name comes back from it unchanged,
    // and the text is the compact form nlohmann writes of it, escapes and all.
    void documentTextKeepsEveryName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("quotes and backslash") << QStringLiteral(R"(The "Amber" \ hall)");
        QTest::newRow("line breaks and tab") << QStringLiteral("Hall\n\tOne\r");
        QTest::newRow("control character") << QString(QStringLiteral("Hall") + QChar(0x01));
        QTest::newRow("Latvian and Russian") << QStringLiteral("Dzintara zāle — Янтарный зал");
        // Characters outside the basic plane are surrogate pairs in a QString and must come out as
        // four-byte UTF-8, not as two separate escapes.
        QTest::newRow("outside the basic plane") << QStringLiteral("Hall 🏛️ 𝄞");
    }
    void documentTextKeepsEveryName()
    {
        QFETCH(QString, name);
        ExcursionDescription tour = hallTour(std::nullopt);
        tour.excursionName = name;
        const Excursion en{{amberPage()}, QStringLiteral("en"), tour};
        const FullMuseum document{{},
            {LocFieldMuseum{QStringLiteral("en"), Museum{7, name, {tour}}}},
            {{LocFieldExcursion{QStringLiteral("en"), en}}}};
        const QByteArray text = document.toText();
        // Parses the text as JSON; a malformed escape would throw here and fail the row.
        const Json json = Json::parse(text.cbegin(), text.cend());
        // Writing the parsed tree out again must reproduce the same bytes, which shows toText
        // escapes exactly as nlohmann does.
        QCOMPARE(QByteArray::fromStdString(json.dump()), text);
        // toStdString gives UTF-8, which is the form nlohmann stores strings in.
        const std::string utf8 = name.toStdString();
        QCOMPARE(json.at("museum")[0].at("field").at("museum_name"), utf8);
        QCOMPARE(json.at("excursions")[0][0]
                     .at("field")
                     .at("excursion_description")
                     .at("excursion_name"),
            utf8);
    }

    // A museum number beyond 32 bits reaches every record that names the museum unchanged.
    void museumNumberBeyond32Bits()
    {
        // This is above the largest 32-bit signed value, 2,147,483,647, so a 32-bit field could
        // not hold it.
        constexpr qint64 museum = 3'000'000'000;
        const QString expected = QStringLiteral(R"("museum_id":3000000000,)");
        // The record is built with 0 and the id is assigned afterwards, so the assignment to the
        // field itself is what gets tested.
        MuseumDescription card{0, QStringLiteral("Amber Museum"), QStringLiteral("/m.jpg"),
            Location{formatCoordinate(56), formatCoordinate(24.1)}, std::nullopt};
        card.museumId = museum;
        // On failure, the whole dump is printed so the written id can be seen.
        QVERIFY2(dump(card.toJson()).contains(expected), qPrintable(dump(card.toJson())));
        Museum page{0, std::nullopt, {}};
        page.museumId = museum;
        QVERIFY2(dump(page.toJson()).contains(expected), qPrintable(dump(page.toJson())));
        ExcursionDescription tour = hallTour(std::nullopt);
        tour.museumId = museum;
        QVERIFY2(dump(tour.toJson()).contains(expected), qPrintable(dump(tour.toJson())));
    }

    void recordsCompareByContent()
    {
        const Excursion a{{amberPage()}, QStringLiteral("en"), hallTour(std::nullopt)};
        const Excursion b{{amberPage()}, QStringLiteral("en"), hallTour(std::nullopt)};
        // The two calls give different page objects, yet the excursions below compare equal, so
        // Excursion's == compares pages by content, not by pointer.
        QVERIFY(a.pages.first() != b.pages.first());
        QVERIFY(a == b);

        const Excursion route{
            {std::make_shared<const RoutePage>(QStringLiteral("Left"), QStringLiteral("/r.png"))},
            QStringLiteral("en"), hallTour(std::nullopt)};
        // Same language and description, but a route page in place of the exhibit page, so the two
        // are unequal.
        QVERIFY(!(a == route));

        const ParagraphModule paragraph(QStringLiteral("T"), QStringLiteral("x"));
        const PhotoModule photo(QStringLiteral("T"), QStringLiteral("x"));
        // The field values are the same, but the module kinds differ, so equals reports false; a
        // paragraph with the same values is equal.
        QVERIFY(!paragraph.equals(photo));
        QVERIFY(paragraph.equals(ParagraphModule(QStringLiteral("T"), QStringLiteral("x"))));
    }

    void assetInfoFromJson()
    {
        // The unknown key "x" is ignored, and the input order md5-then-path does not matter;
        // toJson writes "path" first.
        const AssetInfo info = AssetInfo::fromJson(
            Json::parse(R"({"md5":"0cc175b9c0f1b6a831c399e269772661","path":"/a.jpg","x":1})"));
        QCOMPARE(info,
            (AssetInfo{
                QStringLiteral("/a.jpg"), QStringLiteral("0cc175b9c0f1b6a831c399e269772661")}));
        QCOMPARE(dump(info.toJson()),
            QStringLiteral(R"({"path":"/a.jpg","md5":"0cc175b9c0f1b6a831c399e269772661"})"));
    }

    void assetInfoRejectsMalformedObjects_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("message");
        // Each row's message must match exactly. A number and a null both count as "is not a
        // text", and an array fails before any key is read.
        QTest::newRow("path missing") << QStringLiteral(R"({"md5":"x"})")
                                      << QStringLiteral(R"(AssetInfo: "path" is missing)");
        QTest::newRow("md5 missing") << QStringLiteral(R"({"path":"/a"})")
                                     << QStringLiteral(R"(AssetInfo: "md5" is missing)");
        QTest::newRow("path a number") << QStringLiteral(R"({"path":1,"md5":"x"})")
                                       << QStringLiteral(R"(AssetInfo: "path" is not a text)");
        QTest::newRow("md5 null") << QStringLiteral(R"({"path":"/a","md5":null})")
                                  << QStringLiteral(R"(AssetInfo: "md5" is not a text)");
        QTest::newRow("not an object") << QStringLiteral(R"(["/a","x"])")
                                       << QStringLiteral("AssetInfo: expected a JSON object");
    }
    void assetInfoRejectsMalformedObjects()
    {
        QFETCH(QString, json);
        QFETCH(QString, message);
        // If fromJson returns, the row fails. An exception of any other type is not caught here.
        try {
            AssetInfo::fromJson(Json::parse(json.toStdString()));
            QFAIL("accepted a malformed asset record");
        } catch (const WireFormatError &error) {
            QCOMPARE(QString::fromUtf8(error.what()), message);
        }
    }
};

VELKO_TEST_GUILESS_MAIN(WireFormatTest)

} // namespace tst_wireformat
} // namespace
#include "tst_wireformat.moc"
