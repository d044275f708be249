// The exhibit's completeness check and its conversion into the complete exhibit.

#include "core/complete/constructorparagraphmodulemodel.h"
#include "core/exhibit/exhibitvalidation.h"
#include "suiteregistry.h"

#include <QtTest>

using namespace velko;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_exhibitvalidation {

// Checks which exhibit form values the completeness check rejects, and how a filled form becomes
// the complete exhibit model. The data-driven lines test passes FormFields, keyed by a base name
// and a language code, through isValidExhibitModel for the active languages and expects the listed
// lines. The other tests check the per-language validators and the output of getExhibitModel. init
// reloads the English interface strings before each test, because lines switches them to lv and
// ru. kNoTitle is the only line expected when no active language has a non-empty title, and it
// stays Russian in every interface language.
const QString kNoTitle = u"Экспонат должен иметь название на хотя бы одном языке"_s;

class TestExhibitValidation : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function, so the lv and ru loads in lines do not carry over to later
    // rows or tests, and the validator message in validatorsCoverTheTitleOfEachLanguage is
    // expected in English.
    void init() { S::load(u"en"_s); }

    void lines_data()
    {
        QTest::addColumn<FormFields>("values");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("English title only")
            << FormFields{{u"ExhibitTitle en"_s, u"Clock"_s}} << QStringList{};
        QTest::newRow("Latvian title only")
            << FormFields{{u"ExhibitTitle lv"_s, u"Pulkstenis"_s}} << QStringList{};
        // A single space passes, so the check asks for a non-empty title, not for visible
        // characters.
        QTest::newRow("a blank title counts")
            << FormFields{{u"ExhibitTitle lv"_s, u" "_s}} << QStringList{};
        QTest::newRow("nothing") << FormFields{} << QStringList{kNoTitle};
        // An empty string and a null FormValue both count as no title, and a subtitle or alias
        // never meets the rule, so kNoTitle is still the only line.
        QTest::newRow("titles empty and null") << FormFields{{u"ExhibitTitle en"_s, u""_s},
            {u"ExhibitTitle lv"_s, FormValue()}, {u"ExhibitSubtitle en"_s, u"Sub"_s},
            {u"ExhibitAlias"_s, u"Clock"_s}} << QStringList{kNoTitle};
        // ru is not among the languages that lines passes, so its title is ignored as if absent.
        QTest::newRow("title of a removed language")
            << FormFields{{u"ExhibitTitle ru"_s, u"Часы"_s}} << QStringList{kNoTitle};
    }

    void lines()
    {
        QFETCH(FormFields, values);
        QFETCH(QStringList, lines);
        // Only these two languages are checked, in every row.
        const QStringList languages = {u"en"_s, u"lv"_s};
        QCOMPARE(isValidExhibitModel(values, languages), lines);
        // The line is fixed: the same whatever the interface language.
        S::load(u"lv"_s);
        QCOMPARE(isValidExhibitModel(values, languages), lines);
        S::load(u"ru"_s);
        QCOMPARE(isValidExhibitModel(values, languages), lines);
    }

    void validatorsCoverTheTitleOfEachLanguage()
    {
        // The result has one validator per given language's title and no others; an empty title
        // gives the English message because init loaded en, and a filled one gives no message.
        const FieldValidators validators = getExhibitValidators(S(), {u"en"_s, u"lv"_s});
        QStringList names = validators.keys();
        names.sort();
        QCOMPARE(names, (QStringList{u"ExhibitTitle en"_s, u"ExhibitTitle lv"_s}));
        QCOMPARE(validators.value(u"ExhibitTitle lv"_s)(u""_s),
            std::optional(u"Without this field, the exhibit will not be available in the "
                          u"selected language"_s));
        QCOMPARE(validators.value(u"ExhibitTitle lv"_s)(u"Pulkstenis"_s), std::nullopt);
    }

    void englishTitleWithoutPhoto()
    {
        // An empty photo path gives no image path, no modules are passed, and every field except
        // the title stays empty.
        const ConstructorCompleteExhibitModel exhibit = getExhibitModel(
            {{u"ExhibitTitle en"_s, u"Clock"_s}, {u"ExhibitPhoto"_s, u""_s}}, {u"en"_s}, {});
        QCOMPARE(exhibit.imagePath(), std::nullopt);
        const QList<Localization<LocFieldsExhibitModel>> expected
            = {{u"en"_s, {u"Clock"_s, std::nullopt, std::nullopt, std::nullopt, std::nullopt}}};
        QCOMPARE(exhibit.locFields(), expected);
        QVERIFY(exhibit.additionModules().isEmpty());
    }

    // The number is one text for all languages, carried in each; languages without a title are
    // left out; each language has its own audio.
    void conversionPerLanguage()
    {
        const ModuleModels modules = {std::make_shared<const ConstructorParagraphModuleModel>(
            QList<Localization<LocFieldsParagraphModuleModel>>{{u"en"_s, {std::nullopt, u"T"_s}}})};
        // The languages are given as ru, lv, en, and the output keeps that order; lv is dropped
        // because its title is empty, even though it has audio.
        const ConstructorCompleteExhibitModel exhibit = getExhibitModel(
            {{u"ExhibitPhoto"_s, u"/images/clock.jpg"_s}, {u"ExhibitNumber"_s, u"12a"_s},
                {u"ExhibitTitle en"_s, u"Clock"_s}, {u"ExhibitSubtitle en"_s, u"18th century"_s},
                {u"ExhibitAudioPath en"_s, u"/audio/en.mp3"_s}, {u"ExhibitTitle lv"_s, u""_s},
                {u"ExhibitAudioPath lv"_s, u"/audio/lv.mp3"_s}, {u"ExhibitTitle ru"_s, u"Часы"_s},
                {u"ExhibitDescription ru"_s, u"Описание"_s},
                {u"ExhibitAudioPath ru"_s, u"/audio/ru.mp3"_s}},
            {u"ru"_s, u"lv"_s, u"en"_s}, modules);
        QCOMPARE(exhibit.imagePath(), std::optional(u"/images/clock.jpg"_s));
        const QList<Localization<LocFieldsExhibitModel>> expected = {
            {u"ru"_s, {u"Часы"_s, std::nullopt, u"Описание"_s, u"/audio/ru.mp3"_s, u"12a"_s}},
            {u"en"_s, {u"Clock"_s, u"18th century"_s, std::nullopt, u"/audio/en.mp3"_s, u"12a"_s}}};
        QCOMPARE(exhibit.locFields(), expected);
        QCOMPARE(exhibit.additionModules().size(), 1);
        // Comparing the shared pointers checks that the exhibit holds the same module object that
        // was passed in.
        QCOMPARE(exhibit.additionModules().first(), modules.first());
    }
};

VELKO_TEST_GUILESS_MAIN(TestExhibitValidation)

} // namespace tst_exhibitvalidation
} // namespace
#include "tst_exhibitvalidation.moc"
