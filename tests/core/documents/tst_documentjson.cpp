// The JSON form of the project documents: exact compact text, key order, strict reading.

#include "core/documents/constructorpartialexcursionmodel.h"
#include "core/documents/constructorpartialexhibitmodel.h"
#include "core/documents/constructorpartialmuseummodel.h"
#include "core/documents/constructorpartialroutemodel.h"
#include "core/documents/documentreaderror.h"
#include "suiteregistry.h"

#include <QTest>

#include <nlohmann/json.hpp>

using namespace velko;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_documentjson {

// Reads a document of the named kind and writes it back.
QByteArray roundTrip(const QString &kind, const QByteArray &json)
{
    // The museum document is a single object, while the other three kinds are arrays read and
    // written through the list functions. A DocumentReadError thrown by any reader passes straight
    // out to the caller, and readErrors relies on that.
    if (kind == u"museum")
        return ConstructorPartialMuseumModel::fromJson(json).toJson();
    if (kind == u"routes")
        return ConstructorPartialRouteModel::listToJson(
            ConstructorPartialRouteModel::listFromJson(json));
    if (kind == u"exhibits") {
        return ConstructorPartialExhibitModel::listToJson(
            ConstructorPartialExhibitModel::listFromJson(json));
    }
    if (kind == u"excursions") {
        return ConstructorPartialExcursionModel::listToJson(
            ConstructorPartialExcursionModel::listFromJson(json));
    }
    // qFatal ends the run, so a misspelled kind in a data row stops the suite instead of letting
    // that row pass unnoticed.
    qFatal("unknown document kind");
}

// Each call makes a new shared module, so two calls with equal fields still give two distinct
// pointers. Exhibits compare their modules by pointer, as exhibitsCompareModulesByIdentity shows.
// The fields default to an empty map.
PartialModulePtr module(AdditionalModuleKind kind, FormFields fields = {})
{
    return std::make_shared<const ConstructorPartialAdditionalModuleModel>(kind, std::move(fields));
}

// QTest runs each private slot as a test. A slot ending in _data adds rows, and the slot of the
// same name without that suffix reads each row with QFETCH.
class TestDocumentJson : public QObject
{
    Q_OBJECT

private slots:
    void writesExactCompactText_data();
    void writesExactCompactText();
    void readsAndWritesBack_data();
    void readsAndWritesBack();
    void ignoresUnknownKeys();
    void readValues();
    void textsReadEqualTheSameTextsTyped_data();
    void textsReadEqualTheSameTextsTyped();
    void liveModulesFollowTheOrder();
    void liveModulesSkipPositionsOutsideTheList();
    void factTypes_data();
    void factTypes();
    void readErrors_data();
    void readErrors();
    void copyWithReplacesOnlyWhatIsGiven();
    void exhibitsCompareModulesByIdentity();
    void names_data();
    void names();
};

// The written bytes are compared whole, with no spaces. Keys come out in the order they were given
// rather than sorted; for example, "MuseumName lv" is written before "MuseumID". The museum uses
// the singular key "localization", while every other document uses "localizations".
void TestDocumentJson::writesExactCompactText_data()
{
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QByteArray>("expected");

    // A null FormValue is written as JSON null and an empty text as "", so the two stay distinct
    // in the file.
    const ConstructorPartialMuseumModel museum({u"en"_s, u"lv"_s},
        {{u"MuseumName lv"_s, u"Rīgas muzejs"_s}, {u"MuseumID"_s, u"12"_s},
            {u"Latitude"_s, FormValue()}, {u"MuseumName en"_s, u""_s}});
    QTest::newRow("museum uses \"localization\"")
        << museum.toJson()
        << R"({"localization":["en","lv"],"formFields":{"MuseumName lv":"Rīgas muzejs","MuseumID":"12","Latitude":null,"MuseumName en":""}})"_ba;

    // The quotes inside the text must come out escaped with a backslash.
    const ConstructorPartialRouteModel route({u"lv"_s}, {{u"RouteText lv"_s, u"Pa \"kreisi\""_s}});
    QTest::newRow("route")
        << route.toJson()
        << R"({"localizations":["lv"],"formFields":{"RouteText lv":"Pa \"kreisi\""}})"_ba;
    // A default-constructed route still writes all its keys, with an empty array and an empty
    // object.
    QTest::newRow("route list")
        << ConstructorPartialRouteModel::listToJson({route, {}})
        << R"([{"localizations":["lv"],"formFields":{"RouteText lv":"Pa \"kreisi\""}},{"localizations":[],"formFields":{}}])"_ba;
    QTest::newRow("empty list") << ConstructorPartialRouteModel::listToJson({}) << "[]"_ba;

    // The arguments are the languages, form fields, modules and modulesOrder. The loupe enum value
    // is written as the name "loupe", and the integer 2 stays a bare JSON integer. The order {1,0}
    // is written exactly as given, even though it reverses the modules.
    const ConstructorPartialExhibitModel exhibit({u"ru"_s}, {{u"ExhibitAlias"_s, u"Ваза"_s}},
        {module(
             AdditionalModuleKind::fact, {{u"InterestingFactType"_s, InterestingFactType::loupe}}),
            module(AdditionalModuleKind::quiz, {{u"QuizCorrectAnswer ru"_s, 2}})},
        {1, 0});
    QTest::newRow("exhibit with modules")
        << exhibit.toJson()
        << R"({"localizations":["ru"],"formFields":{"ExhibitAlias":"Ваза"},"modules":[{"kind":"fact","formFields":{"InterestingFactType":"loupe"}},{"kind":"quiz","formFields":{"QuizCorrectAnswer ru":2}}],"modulesOrder":[1,0]})"_ba;
    // A module written on its own gives the same text it has inside the exhibit.
    QTest::newRow("module") << exhibit.modules().at(1)->toJson()
                            << R"({"kind":"quiz","formFields":{"QuizCorrectAnswer ru":2}})"_ba;

    // The excursion ID is written first, and each step becomes an object holding its kind's name
    // and its index.
    const ConstructorPartialExcursionModel excursion(3, {u"en"_s},
        {{u"ExcursionDuration"_s, u"45"_s}},
        {{ExcursionStepKind::exhibit, 0}, {ExcursionStepKind::route, 3}});
    QTest::newRow("excursion")
        << excursion.toJson()
        << R"({"excursionID":3,"localizations":["en"],"formFields":{"ExcursionDuration":"45"},"excursionSteps":[{"excursionStepKind":"exhibit","excursionIndex":0},{"excursionStepKind":"route","excursionIndex":3}]})"_ba;
    QTest::newRow("step") << ConstructorPartialExcursionStep(ExcursionStepKind::route, 3).toJson()
                          << R"({"excursionStepKind":"route","excursionIndex":3})"_ba;
}

// Comparing QByteArrays makes QCOMPARE print both texts on a mismatch.
void TestDocumentJson::writesExactCompactText()
{
    QFETCH(QByteArray, written);
    QFETCH(QByteArray, expected);
    QCOMPARE(written, expected);
}

// Documents written by hand (or by an earlier run) come back byte for byte: key order,
// language order, nulls, empty texts, integers and non-Latin text all survive.
void TestDocumentJson::readsAndWritesBack_data()
{
    // The kind column picks which reader and writer pair roundTrip uses.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("json");
    // Keys are not in sorted order, one value is null and another is "". All of this must come
    // back unchanged.
    QTest::newRow("museum")
        << u"museum"_s
        << R"({"localization":["lv","en","ru"],"formFields":{"Longtitude":"24.1","MuseumName ru":null,"MuseumPhoto":"/img/a b.jpg","MuseumName lv":"Muzejs","Latitude":""}})"_ba;
    QTest::newRow("routes")
        << u"routes"_s
        << R"([{"localizations":[],"formFields":{"RouteAlias":null}},{"localizations":["de","en"],"formFields":{"RouteText de":"Links\nund dann rechts","RoutePhoto":"/r.png"}}])"_ba;
    // "InterestingFactType" in a paragraph module is kept as plain text, because only fact modules
    // map it to a name. The order [2,0,1] is written back as stored.
    QTest::newRow("exhibits")
        << u"exhibits"_s
        << R"([{"localizations":["en"],"formFields":{"ExhibitNumber":"7","ExhibitTitle en":"Vase"},"modules":[{"kind":"photo","formFields":{"ImagePath":"/p.jpg","ImageTitle en":null}},{"kind":"fact","formFields":{"InterestingFactType":"question","InterestingFactText en":"Old"}},{"kind":"paragraph","formFields":{"InterestingFactType":"not a type here"}}],"modulesOrder":[2,0,1]}])"_ba;
    // 1099511627776 is 2^40, which is beyond a 32-bit int, so form values must hold 64-bit
    // integers; negative integers must also survive.
    QTest::newRow("excursions")
        << u"excursions"_s
        << R"([{"excursionID":0,"localizations":["en"],"formFields":{"ExcursionName en":"Walk","QuizBig":1099511627776,"Negative":-5},"excursionSteps":[]}])"_ba;
    QTest::newRow("texts in other scripts and escapes")
        << u"routes"_s
        << R"([{"localizations":["lv","ru","ka"],"formFields":{"RouteText lv":"Pa kreisi, tad pa labi līdz kuģim","RouteText ru":"Налево, «потом» направо 🇱🇻","RouteText ka":"მარცხნივ\t\"ა\"\\\u0001"}}])"_ba;
    QTest::newRow("unknown keys are dropped, nothing else")
        << u"routes"_s << R"([{"localizations":["en"],"formFields":{}}])"_ba;
}

void TestDocumentJson::readsAndWritesBack()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, json);
    QCOMPARE(roundTrip(kind, json), json);
}

void TestDocumentJson::ignoresUnknownKeys()
{
    // The "extra" key comes before the known keys; reading skips it, and writing emits only the
    // known keys in their own order.
    const QByteArray json = R"([{"extra":true,"localizations":["en"],"formFields":{}}])"_ba;
    QCOMPARE(roundTrip(u"routes"_s, json), R"([{"localizations":["en"],"formFields":{}}])"_ba);
}

void TestDocumentJson::readValues()
{
    // The form values cover all three kinds a value may hold: null, text and integer.
    const auto museum = ConstructorPartialMuseumModel::fromJson(
        R"({"localization":["lv","en"],"formFields":{"b":null,"a":"x","c":0}})"_ba);
    QCOMPARE(museum.localizations(), QStringList({u"lv"_s, u"en"_s}));
    // A known tag is held once for every record; any other text is read as it stands.
    const auto routes = ConstructorPartialRouteModel::listFromJson(
        R"([{"localizations":["en","x-y"],"formFields":{}},{"localizations":["en"],"formFields":{}}])"_ba);
    // A tag the reader does not know, such as "x-y", is kept as it stands.
    QCOMPARE(routes.at(0).localizations(), QStringList({u"en"_s, u"x-y"_s}));
    // This compares buffer pointers, not values. Both records' "en" must share one string buffer,
    // so a known tag is stored once however many records use it.
    QCOMPARE(routes.at(1).localizations().at(0).constData(),
        routes.at(0).localizations().at(0).constData());
    // keys() returns the file's order b, a, c, so FormFields keeps insertion order.
    QCOMPARE(museum.formFields().keys(), QStringList({u"b"_s, u"a"_s, u"c"_s}));
    // A key holding null is present in the map, which is different from a key that is absent.
    QVERIFY(museum.formFields().contains(u"b"_s));
    QVERIFY(museum.formFields().value(u"b"_s).isNull());
    // 0 is read as the integer FormValue(0), not as text.
    QCOMPARE(museum.formFields().value(u"c"_s), FormValue(0));

    const auto excursions = ConstructorPartialExcursionModel::listFromJson(
        R"([{"excursionID":4,"localizations":[],"formFields":{},"excursionSteps":[{"excursionStepKind":"route","excursionIndex":3}]}])"_ba);
    QCOMPARE(excursions.size(), 1);
    QCOMPARE(excursions[0].excursionID(), 4);
    // The step keeps both its kind and its index, 3.
    QCOMPARE(excursions[0].excursionSteps(),
        QList<ConstructorPartialExcursionStep>({{ExcursionStepKind::route, 3}}));
}

// A text read from a document and the same text typed into a form are one value: the editors
// tell unsaved changes by comparing them.
void TestDocumentJson::textsReadEqualTheSameTextsTyped_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("typed");
    QTest::newRow("plain") << R"("Vase")"_ba << u"Vase"_s;
    // The typed side is a null QString, yet it must compare equal to an empty text read from the
    // file.
    QTest::newRow("empty") << R"("")"_ba << QString();
    QTest::newRow("Latvian") << R"("Rīgas vēstures muzejs")"_ba << u"Rīgas vēstures muzejs"_s;
    QTest::newRow("Russian") << R"("Музей")"_ba << u"Музей"_s;
    QTest::newRow("outside the basic plane") << R"("𝄞 🇱🇻")"_ba << u"𝄞 🇱🇻"_s;
    QTest::newRow("escaped") << R"("\u0101\n\"\ud834\udd1e")"_ba << u"ā\n\"𝄞"_s;
    // Long texts are held as UTF-8, short ones as QStrings; which one goes by UTF-8 bytes.
    const QString longest = QString(32, u'ā');
    // Each ā takes 2 UTF-8 bytes, so 32 of them make exactly 64 bytes. That is not above the
    // limit, so this text is held as a QString.
    QTest::newRow("64 bytes in 32 characters") << ("\"" + longest.toUtf8() + "\"") << longest;
    // One more ā makes 66 bytes, above 64, so this text is held as UTF-8.
    QTest::newRow("66 bytes in 33 characters")
        << ("\"" + longest.toUtf8() + "ā\"") << QString(longest + u'ā');
    // Mixed Latin and Cyrillic text, well over 64 bytes, goes down the UTF-8 path.
    const QString paragraph = u"Restorers cleaned it in the spring and found an older layer "
                              "beneath. Кузнец оставил знак."_s;
    QTest::newRow("paragraph") << ("\"" + paragraph.toUtf8() + "\"") << paragraph;
}

void TestDocumentJson::textsReadEqualTheSameTextsTyped()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, typed);
    const auto museum = ConstructorPartialMuseumModel::fromJson(
        R"({"localization":["en"],"formFields":{"MuseumName en":)"_ba + stored + "}}");
    const FormValue read = museum.formFields().value(u"MuseumName en"_s);
    QVERIFY(read.isText());
    // Equality must hold whichever form, UTF-8 or QString, the read value is held in.
    QCOMPARE(read, FormValue(typed));
    QCOMPARE(read.text(), typed);
    QCOMPARE(read.isNonEmpty(), !typed.isEmpty());
    // The storage form is chosen by the UTF-8 byte count, with 64 as the largest count held as a
    // QString.
    QCOMPARE(read.isHeldAsUtf8(), typed.toUtf8().size() > 64);
    // Writing must produce exactly the escapes nlohmann's compact dump gives for the typed text,
    // whatever escapes the stored form used.
    QCOMPARE(museum.toJson(),
        R"({"localization":["en"],"formFields":{"MuseumName en":)"_ba
            + QByteArray::fromStdString(nlohmann::ordered_json(typed.toStdString()).dump()) + "}}");
}

void TestDocumentJson::liveModulesFollowTheOrder()
{
    const QByteArray json
        = R"([{"localizations":[],"formFields":{},"modules":[{"kind":"quiz","formFields":{}},{"kind":"photo","formFields":{"ImagePath":"/kept.jpg"}},{"kind":"paragraph","formFields":{}}],"modulesOrder":[2,0]}])"_ba;
    const auto exhibits = ConstructorPartialExhibitModel::listFromJson(json);
    QCOMPARE(exhibits.size(), 1);
    const QList<PartialModulePtr> live = exhibits[0].liveModules();
    QCOMPARE(live.size(), 2);
    // Live modules follow modulesOrder, so the paragraph at position 2 comes first and the quiz at
    // position 0 comes second.
    QCOMPARE(live[0]->kind(), AdditionalModuleKind::paragraph);
    QCOMPARE(live[1]->kind(), AdditionalModuleKind::quiz);
    // The removed photo module stays in the document.
    QCOMPARE(exhibits[0].modules().size(), 3);
    // Writing keeps both the unlisted module and the order, byte for byte.
    QCOMPARE(ConstructorPartialExhibitModel::listToJson(exhibits), json);
}

void TestDocumentJson::liveModulesSkipPositionsOutsideTheList()
{
    // With a single module, positions 3 and -1 fall outside the list and are skipped. That leaves
    // only position 0, so the live list equals the module list.
    const ConstructorPartialExhibitModel exhibit(
        {}, {}, {module(AdditionalModuleKind::photo)}, {3, 0, -1});
    QCOMPARE(exhibit.liveModules(), exhibit.modules());
}

void TestDocumentJson::factTypes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<FormValue>("inMemory");
    QTest::newRow("loupe") << u"fact"_s << R"("loupe")"_ba << FormValue(InterestingFactType::loupe);
    QTest::newRow("fact") << u"fact"_s << R"("fact")"_ba << FormValue(InterestingFactType::fact);
    QTest::newRow("question") << u"fact"_s << R"("question")"_ba
                              << FormValue(InterestingFactType::question);
    // Null and an empty text are not fact names, so they pass through without mapping.
    QTest::newRow("null stays null") << u"fact"_s << "null"_ba << FormValue();
    QTest::newRow("empty stays empty") << u"fact"_s << R"("")"_ba << FormValue(u""_s);
    // Only fact modules map this key to an enum; a quiz module keeps "loupe" as text.
    QTest::newRow("other kinds keep the text")
        << u"quiz"_s << R"("loupe")"_ba << FormValue(u"loupe"_s);
}

void TestDocumentJson::factTypes()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, stored);
    QFETCH(FormValue, inMemory);
    // This builds an exhibit with one module of the row's kind, whose InterestingFactType holds
    // the stored JSON.
    const QByteArray json = R"([{"localizations":[],"formFields":{},"modules":[{"kind":")"_ba
        + kind.toUtf8() + R"(","formFields":{"InterestingFactType":)"_ba + stored
        + R"(}}],"modulesOrder":[0]}])"_ba;
    const auto exhibits = ConstructorPartialExhibitModel::listFromJson(json);
    QCOMPARE(exhibits[0].modules()[0]->formFields().value(u"InterestingFactType"_s), inMemory);
    // Writing back gives the same bytes, so a mapped enum is written as its name again.
    QCOMPARE(ConstructorPartialExhibitModel::listToJson(exhibits), json);
}

void TestDocumentJson::readErrors_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("json");
    // An empty message means the row checks only the "not valid JSON" prefix, since those texts
    // come from the JSON parser.
    QTest::addColumn<QString>("message");
    // This minimal route object is reused as a museum (with the wrong key) and as an exhibit
    // (without modules).
    const QByteArray good = R"({"localizations":[],"formFields":{}})"_ba;
    QTest::newRow("route without formFields")
        << u"routes"_s << "[" + good + "," + good + R"(,{"localizations":["en"]}])"
        << uR"(route 2: key "formFields" is missing)"_s;
    QTest::newRow("formFields of the wrong type")
        << u"routes"_s << R"([{"localizations":[],"formFields":[]}])"_ba
        << uR"(route 0: key "formFields" has the wrong type: expected an object, found an array)"_s;
    // The item index in the message counts from zero within the array.
    QTest::newRow("language that is not a string")
        << u"routes"_s << R"([{"localizations":["en",5],"formFields":{}}])"_ba
        << uR"(route 0: key "localizations", item 1 has the wrong type: expected a string, found an integer)"_s;
    QTest::newRow("boolean form value")
        << u"routes"_s << R"([{"localizations":[],"formFields":{"RouteText en":true}}])"_ba
        << uR"(route 0: form value "RouteText en" has the wrong type: expected a text, an integer or null, found a boolean)"_s;
    // A real number is rejected; form values take only text, integers or null.
    QTest::newRow("real form value")
        << u"routes"_s << R"([{"localizations":[],"formFields":{"Latitude":56.9}}])"_ba
        << uR"(route 0: form value "Latitude" has the wrong type: expected a text, an integer or null, found a real number)"_s;
    QTest::newRow("routes not an array")
        << u"routes"_s << good << u"expected an array of routes, found an object"_s;
    QTest::newRow("route not an object")
        << u"routes"_s << "[[]]"_ba << u"route 0: expected an object, found an array"_s;
    QTest::newRow("museum as an array")
        << u"museum"_s << "[]"_ba << u"expected an object, found an array"_s;
    // The museum needs the singular key, so the plural key from the route shape counts as missing.
    QTest::newRow("museum with the plural key")
        << u"museum"_s << good << uR"(key "localization" is missing)"_s;
    QTest::newRow("unknown module kind")
        << u"exhibits"_s
        << R"([{"localizations":[],"formFields":{},"modules":[{"kind":"quiz","formFields":{}},{"kind":"video","formFields":{}}],"modulesOrder":[]}])"_ba
        << uR"(exhibit 0: module 1: key "kind" holds the unknown name "video" (expected one of quiz, photo, paragraph, fact))"_s;
    // Kind names are matched case-sensitively.
    QTest::newRow("module kind in capitals")
        << u"exhibits"_s
        << R"([{"localizations":[],"formFields":{},"modules":[{"kind":"Quiz","formFields":{}}],"modulesOrder":[]}])"_ba
        << uR"(exhibit 0: module 0: key "kind" holds the unknown name "Quiz" (expected one of quiz, photo, paragraph, fact))"_s;
    QTest::newRow("unknown fact type")
        << u"exhibits"_s
        << R"([{"localizations":[],"formFields":{},"modules":[{"kind":"fact","formFields":{"InterestingFactType":"star"}}],"modulesOrder":[0]}])"_ba
        << uR"(exhibit 0: module 0: form value "InterestingFactType" holds the unknown name "star" (expected one of fact, question, loupe))"_s;
    // A fact type must be given as a name, so an integer is rejected even though the enum has
    // integer values.
    QTest::newRow("fact type as a number")
        << u"exhibits"_s
        << R"([{"localizations":[],"formFields":{},"modules":[{"kind":"fact","formFields":{"InterestingFactType":2}}],"modulesOrder":[0]}])"_ba
        << uR"(exhibit 0: module 0: form value "InterestingFactType" has the wrong type: expected a name, found an integer)"_s;
    QTest::newRow("order position that is a string")
        << u"exhibits"_s
        << R"([{"localizations":[],"formFields":{},"modules":[],"modulesOrder":["0"]}])"_ba
        << uR"(exhibit 0: key "modulesOrder", item 0 has the wrong type: expected an integer, found a string)"_s;
    QTest::newRow("exhibit without modules")
        << u"exhibits"_s << "[" + good + "]" << uR"(exhibit 0: key "modules" is missing)"_s;
    QTest::newRow("unknown step kind")
        << u"excursions"_s
        << R"([{"excursionID":0,"localizations":[],"formFields":{},"excursionSteps":[{"excursionStepKind":"museum","excursionIndex":0}]}])"_ba
        << uR"(excursion 0: step 0: key "excursionStepKind" holds the unknown name "museum" (expected one of exhibit, route))"_s;
    QTest::newRow("real excursion ID")
        << u"excursions"_s
        << R"([{"excursionID":1.5,"localizations":[],"formFields":{},"excursionSteps":[]}])"_ba
        << uR"(excursion 0: key "excursionID" has the wrong type: expected an integer, found a real number)"_s;
    // 99999999999 exceeds the 32-bit int maximum of 2147483647, so a step index is narrower than
    // the 64-bit integers that form values hold.
    QTest::newRow("step index beyond an integer")
        << u"excursions"_s
        << R"([{"excursionID":0,"localizations":[],"formFields":{},"excursionSteps":[{"excursionStepKind":"route","excursionIndex":99999999999}]}])"_ba
        << uR"(excursion 0: step 0: key "excursionIndex" has the wrong type: expected an integer, found a large integer)"_s;
    // Found by fuzzing: the JSON reader reports this overflow with another exception type,
    // which escaped the reader and ended the program.
    QTest::newRow("number beyond a double")
        << u"museum"_s << R"({"localization":[],"formFields":{"MuseumID":1e400}})"_ba
        << u"not valid JSON (number overflow parsing '1e400')"_s;
    QTest::newRow("not JSON") << u"routes"_s << "[{]"_ba << QString();
    QTest::newRow("empty file") << u"museum"_s << ""_ba << QString();
    // The byte 0xff can never appear in UTF-8, so the parser rejects the document.
    QTest::newRow("invalid UTF-8") << u"routes"_s << "[\"\xff\"]"_ba << QString();
}

void TestDocumentJson::readErrors()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, json);
    QFETCH(QString, message);
    // Reaching QFAIL means nothing was thrown; only DocumentReadError is caught below.
    try {
        roundTrip(kind, json);
        QFAIL("the read succeeded");
    } catch (const DocumentReadError &error) {
        // When the message is empty, the full message text is printed if the prefix check fails.
        if (message.isEmpty())
            QVERIFY2(
                error.message().startsWith(u"not valid JSON (line "), qPrintable(error.message()));
        else
            QCOMPARE(error.message(), message);
    }
}

void TestDocumentJson::copyWithReplacesOnlyWhatIsGiven()
{
    const ConstructorPartialMuseumModel museum({u"en"_s}, {{u"MuseumID"_s, u"1"_s}});
    // copyWith's first argument replaces the languages, and every field left out is kept.
    QCOMPARE(museum.copyWith({{u"en"_s, u"lv"_s}}),
        ConstructorPartialMuseumModel({u"en"_s, u"lv"_s}, {{u"MuseumID"_s, u"1"_s}}));
    // An empty map that is given still replaces the fields; only std::nullopt keeps the old value.
    QCOMPARE(
        museum.copyWith(std::nullopt, FormFields{}), ConstructorPartialMuseumModel({u"en"_s}, {}));
    QCOMPARE(museum.copyWith(), museum);

    const ConstructorPartialExcursionModel excursion(5, {u"en"_s}, {}, {});
    // The third argument replaces the steps with a single default step, while the ID 5 and the
    // languages carry over.
    const auto changed = excursion.copyWith(
        std::nullopt, std::nullopt, QList<ConstructorPartialExcursionStep>{{}});
    QCOMPARE(changed.excursionID(), 5);
    QCOMPARE(changed.localizations(), QStringList({u"en"_s}));
    QCOMPARE(changed.excursionSteps().size(), 1);
    QVERIFY(changed != excursion);

    const ConstructorPartialExhibitModel exhibit(
        {u"lv"_s}, {}, {module(AdditionalModuleKind::quiz)}, {0});
    // An empty order that is given replaces the old order, and the modules remain the same
    // pointers.
    const auto reordered = exhibit.copyWith(std::nullopt, std::nullopt, std::nullopt, QList<int>{});
    QCOMPARE(reordered.modules(), exhibit.modules());
    QVERIFY(reordered.modulesOrder().isEmpty());
}

void TestDocumentJson::exhibitsCompareModulesByIdentity()
{
    const PartialModulePtr quiz = module(AdditionalModuleKind::quiz, {{u"a"_s, 1}});
    const PartialModulePtr sameContent = module(AdditionalModuleKind::quiz, {{u"a"_s, 1}});
    const ConstructorPartialExhibitModel a({u"en"_s}, {}, {quiz}, {0});
    // Both exhibits hold the same module pointer, so they are equal.
    QCOMPARE(ConstructorPartialExhibitModel({u"en"_s}, {}, {quiz}, {0}), a);
    // sameContent has equal fields but is a different pointer, so the exhibits differ.
    QVERIFY(ConstructorPartialExhibitModel({u"en"_s}, {}, {sameContent}, {0}) != a);
}

void TestDocumentJson::names_data()
{
    QTest::addColumn<FormFields>("fields");
    QTest::addColumn<std::optional<QString>>("name");
    QTest::newRow("alias") << FormFields{{u"ExhibitAlias"_s, u"Vase"_s},
        {u"ExcursionAlias"_s, u"Vase"_s}}
                           << std::optional<QString>(u"Vase"_s);
    // An empty alias gives "" as the name, not an empty optional.
    QTest::newRow("empty alias") << FormFields{{u"ExhibitAlias"_s, u""_s},
        {u"ExcursionAlias"_s, u""_s}}
                                 << std::optional<QString>(u""_s);
    // A null alias gives no name, the same as an absent key.
    QTest::newRow("null alias") << FormFields{{u"ExhibitAlias"_s, FormValue()},
        {u"ExcursionAlias"_s, FormValue()}}
                                << std::optional<QString>();
    QTest::newRow("no alias") << FormFields{} << std::optional<QString>();
}

void TestDocumentJson::names()
{
    QFETCH(FormFields, fields);
    QFETCH(std::optional<QString>, name);
    // Each row sets both alias keys, so the same fields serve the exhibit and the excursion, and
    // both must give the same name.
    QCOMPARE(ConstructorPartialExhibitModel({}, fields, {}, {}).getName(), name);
    QCOMPARE(ConstructorPartialExcursionModel(0, {}, fields, {}).getName(), name);
}

VELKO_TEST_GUILESS_MAIN(TestDocumentJson)

} // namespace tst_documentjson
} // namespace
#include "tst_documentjson.moc"
