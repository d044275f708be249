// Per-language field names, the form-value map and the language-required validator.

#include "core/l10n/s.h"
#include "core/models/fieldlocationtype.h"
#include "core/models/formfields.h"
#include "core/models/localizedcontent.h"
#include "core/models/localizednames.h"
#include "core/models/localrequired.h"
#include "core/models/locfieldsexhibitmodel.h"
#include "core/utils/contentlanguages.h"
#include "suiteregistry.h"

#include <QTest>

using namespace velko;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_localizedfields {

class TestLocalizedFields : public QObject
{
    Q_OBJECT

private slots:
    // Loads the English messages once, before any slot runs. Every expected error text below is
    // English. The two slots that switch to Latvian load English again before they finish, so
    // later slots still see English.
    void initTestCase() { S::load(QStringLiteral("en")); }

    // Each row builds a field name with one naming function for one tag. The expected name is the
    // base, a space, then the tag.
    void namingFunctions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("exhibit title")
            << getExhibitTitleNameLocalized(u"de"_s) << u"ExhibitTitle de"_s;
        // getQuizAnswersLocalized returns a list of naming functions indexed by answer position,
        // and the answers are numbered from 0. So at(3), the fourth answer, yields "QuizAnswer 3
        // ru", and at(0) yields "QuizAnswer 0 lv".
        QTest::newRow("fourth quiz answer")
            << getQuizAnswersLocalized().at(3)(u"ru"_s) << u"QuizAnswer 3 ru"_s;
        QTest::newRow("first quiz answer")
            << getQuizAnswersLocalized().at(0)(u"lv"_s) << u"QuizAnswer 0 lv"_s;
        QTest::newRow("museum name") << getMuseumNameLocalized(u"lv"_s) << u"MuseumName lv"_s;
        QTest::newRow("paragraph text keeps its spelling")
            << getParagraphTextLocalized(u"en"_s) << u"ParagrapText en"_s;
        QTest::newRow("fact title")
            << getInterestinFactTitleLocalized(u"fr"_s) << u"InterestingFactTitle fr"_s;
        QTest::newRow("excursion name") << getExcursionName(u"ua"_s) << u"ExcursionName ua"_s;
        // The wrapper makes a naming function from any base, not only from the fixed ones. A tag
        // such as "gb" still gives "RouteText gb".
        QTest::newRow("made by the wrapper")
            << createNameLocalizationWrapper(u"RouteText"_s)(u"gb"_s) << u"RouteText gb"_s;
    }
    void namingFunctions()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(name, expected);
    }

    // A naming function names each language's own field every time it is asked: the content
    // languages from the names it made at the start, any other tag anew.
    void namesAskedAgain()
    {
        // A single NameLocalizer is made once and then called many times, so any state it keeps
        // between calls is exercised.
        const NameLocalizer name = createNameLocalizationWrapper(u"RouteText"_s);
        QStringList tags = contentLanguageTags();
        // The content languages get extra tags that must come back exactly as given. These are an
        // upper-case "EN", a three-letter tag, an arbitrary tag, and the empty string, which must
        // give "RouteText " with its trailing space.
        tags << u"gb"_s << u"EN"_s << u"eng"_s << u"x1"_s << QString();
        // Two passes, so that any name made or stored on the first call must match what a repeated
        // call returns.
        for (int pass = 0; pass < 2; ++pass) {
            for (const QString &tag : std::as_const(tags))
                QCOMPARE(name(tag), u"RouteText "_s + tag);
        }
    }

    // Six naming functions, for answers 0 to 5. quizAnswersStopAtTheFirstGap depends on this
    // numbering.
    void quizAnswerNamesAreSix() { QCOMPARE(getQuizAnswersLocalized().size(), 6); }

    // present says whether "Key" is inserted at all. The "absent" and "null" rows hold the same
    // default FormValue and differ only in presence, yet both must give false for both checks.
    void containsChecks_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<FormValue>("value");
        QTest::addColumn<bool>("nonNull");
        QTest::addColumn<bool>("nonEmpty");
        QTest::newRow("absent") << false << FormValue() << false << false;
        QTest::newRow("null") << true << FormValue() << false << false;
        QTest::newRow("empty text") << true << FormValue(u""_s) << true << false;
        // A single space counts as non-empty, so containsNonEmpty does not trim the text.
        QTest::newRow("blank") << true << FormValue(u" "_s) << true << true;
        QTest::newRow("text") << true << FormValue(u"Rīga"_s) << true << true;
        // Number 0 and an enum value count as non-empty, so emptiness is judged only for text.
        QTest::newRow("number 0") << true << FormValue(0) << true << true;
        QTest::newRow("fact type") << true << FormValue(InterestingFactType::fact) << true << true;
    }
    void containsChecks()
    {
        QFETCH(bool, present);
        QFETCH(FormValue, value);
        QFETCH(bool, nonNull);
        QFETCH(bool, nonEmpty);
        // The unrelated "Other" entry makes sure the checks look at "Key" itself and do not just
        // report that the map has entries.
        FormFields fields{{u"Other"_s, u"x"_s}};
        if (present)
            fields.insert(u"Key"_s, value);
        QCOMPARE(fields.containsNonNull(u"Key"_s), nonNull);
        QCOMPARE(fields.containsNonEmpty(u"Key"_s), nonEmpty);
    }

    // An empty error column stands for a passing value, meaning the validator returns nullopt.
    // Each FieldLocationType brings its own message.
    void localRequired_data()
    {
        QTest::addColumn<FieldLocationType>("location");
        QTest::addColumn<FormValue>("value");
        QTest::addColumn<QString>("error");
        const QString museum = u"Without this field, the user will only see the name of the museum "
                               u"in English. The title in English is mandatory."_s;
        const QString route
            = u"Without this field, the route will not be available in the selected language."_s;
        QTest::newRow("absent") << FieldLocationType::museumField << FormValue() << museum;
        QTest::newRow("empty text") << FieldLocationType::routeField << FormValue(u""_s) << route;
        // One blank passes here, matching the containsNonEmpty rule above.
        QTest::newRow("one blank passes")
            << FieldLocationType::routeField << FormValue(u" "_s) << QString();
        QTest::newRow("text passes")
            << FieldLocationType::museumField << FormValue(u"Muzejs"_s) << QString();
        QTest::newRow("number passes")
            << FieldLocationType::additionalModuleField << FormValue(0) << QString();
        QTest::newRow("exhibit message")
            << FieldLocationType::exhibitField << FormValue()
            << u"Without this field, the exhibit will not be available in the selected language"_s;
        QTest::newRow("excursion message")
            << FieldLocationType::excursionField << FormValue()
            << u"Without this field the user will only see the tour title in English. The title "
               u"in English is mandatory."_s;
        QTest::newRow("module message") << FieldLocationType::additionalModuleField << FormValue()
                                        << u"Without this field, the additional module will not "
                                           u"appear in the exhibit in the selected language"_s;
    }
    void localRequired()
    {
        QFETCH(FieldLocationType, location);
        QFETCH(FormValue, value);
        QFETCH(QString, error);
        // getLocalRequired takes a messages object and a location and returns a FormValidator.
        // Calling the validator gives the message when the value fails, or nullopt when it passes.
        const std::optional<QString> result = getLocalRequired(S(), location)(value);
        QCOMPARE(result.value_or(QString()), error);
        // value_or alone cannot tell nullopt apart from an optional that holds an empty string.
        // This second check tells them apart.
        QCOMPARE(result.has_value(), !error.isEmpty());
    }

    void localRequiredFollowsTheInterfaceLanguage()
    {
        // The validator is built while English is loaded, and Latvian is loaded only afterwards.
        // Getting the Latvian text shows the validator looks up its message when it is called, not
        // when it is made.
        const FormValidator validator = getLocalRequired(S(), FieldLocationType::routeField);
        S::load(QStringLiteral("lv"));
        const QString latvian = validator(FormValue()).value_or(QString());
        const QString expected = S().routeFieldLocalRequiredErrorText();
        // English is loaded again before any QCOMPARE, so a failing comparison cannot leave
        // Latvian loaded for the slots that follow.
        S::load(QStringLiteral("en"));
        QCOMPARE(latvian, expected);
        // With English back, the same validator must give a different text, so the message follows
        // each load.
        QVERIFY(latvian != validator(FormValue()).value_or(QString()));
    }

    void formFieldsKeepInsertionOrder()
    {
        FormFields fields{{u"b"_s, 1}, {u"a"_s, 2}, {u"c"_s, 3}};
        // Inserting an existing key changes only its value. The key keeps its first position, so
        // the order stays b, a, c.
        fields.insert(u"a"_s, u"changed"_s); // replaced where it stands
        fields.insert(u"d"_s, FormValue());
        QCOMPARE(fields.keys(), QStringList({u"b"_s, u"a"_s, u"c"_s, u"d"_s}));
        // remove reports true only when the key was present. A second removal of "b" returns
        // false.
        QVERIFY(fields.remove(u"b"_s));
        QVERIFY(!fields.remove(u"b"_s));
        QCOMPARE(fields.keys(), QStringList({u"a"_s, u"c"_s, u"d"_s}));
        // Lookups still find every key after the removal moved them.
        QCOMPARE(fields.value(u"a"_s), FormValue(u"changed"_s));
        QCOMPARE(fields.value(u"c"_s), FormValue(3));
        QVERIFY(fields.contains(u"d"_s));
        // A missing key gives a default FormValue, the same as a null one.
        QCOMPARE(fields.value(u"missing"_s), FormValue());
    }

    // A form of a large museum's exhibit holds hundreds of keys: every one is found as the form
    // grows, after a removal, and in a copy taken midway, which the original's growth leaves be.
    void formFieldsFindEveryKeyAsTheyGrow_data()
    {
        QTest::addColumn<qsizetype>("reserved");
        QTest::newRow("grown one by one") << qsizetype(0);
        // Two rows, so that both paths are checked: growth from nothing, and growth into room
        // reserved up front for all 300 keys.
        QTest::newRow("room reserved") << qsizetype(300);
    }
    void formFieldsFindEveryKeyAsTheyGrow()
    {
        QFETCH(qsizetype, reserved);
        const auto key = [](int i) { return u"ModuleText %1 lv"_s.arg(i); };
        FormFields fields;
        fields.reserve(reserved);
        FormFields early;
        // After each insert, the test checks the new key and an older one at i/2. For example, at
        // i = 299 it also checks key 149, so growing the map must never lose earlier entries.
        for (int i = 0; i < 300; ++i) {
            fields.insert(key(i), i);
            if (i == 49)
                early = fields;
            QCOMPARE(fields.value(key(i)), FormValue(i));
            QCOMPARE(fields.value(key(i / 2)), FormValue(i / 2));
        }
        QCOMPARE(fields.size(), 300);
        QCOMPARE(early.size(), 50);
        QCOMPARE(early.value(key(49)), FormValue(49));
        QVERIFY(!early.contains(key(50)));
        // Removing key 7 shifts every later key down one place in keys(), so position 7 now holds
        // key 8.
        QVERIFY(fields.remove(key(7)));
        QVERIFY(!fields.contains(key(7)));
        for (int i = 0; i < 300; ++i) {
            if (i != 7)
                QCOMPARE(fields.value(key(i)), FormValue(i));
        }
        QCOMPARE(fields.keys().first(), key(0));
        QCOMPARE(fields.keys().at(7), key(8));
        // The removal from fields does not reach the copy taken earlier, which still holds key 7.
        QVERIFY(early.contains(key(7)));
    }

    void formFieldsEquality_data()
    {
        QTest::addColumn<FormFields>("a");
        QTest::addColumn<FormFields>("b");
        QTest::addColumn<bool>("equal");
        // Equality ignores order but compares type and presence. Number 1 differs from text "1", a
        // null value differs from a missing key, and a null differs from empty text.
        QTest::newRow("order does not matter") << FormFields{{u"x"_s, 1}, {u"y"_s, u"t"_s}}
                                               << FormFields{{u"y"_s, u"t"_s}, {u"x"_s, 1}} << true;
        QTest::newRow("text 1 is not number 1")
            << FormFields{{u"x"_s, 1}} << FormFields{{u"x"_s, u"1"_s}} << false;
        QTest::newRow("null is not absent")
            << FormFields{{u"x"_s, FormValue()}} << FormFields{} << false;
        QTest::newRow("null is not empty text")
            << FormFields{{u"x"_s, FormValue()}} << FormFields{{u"x"_s, u""_s}} << false;
        QTest::newRow("extra key")
            << FormFields{{u"x"_s, 1}} << FormFields{{u"x"_s, 1}, {u"z"_s, 1}} << false;
    }
    void formFieldsEquality()
    {
        QFETCH(FormFields, a);
        QFETCH(FormFields, b);
        QFETCH(bool, equal);
        QCOMPARE(a == b, equal);
        // Both directions are compared, so a one-sided comparison, such as one that walks only a's
        // keys, would fail the "extra key" row.
        QCOMPARE(b == a, equal);
    }

    void quizAnswersStopAtTheFirstGap()
    {
        // For lv, answers 0 and 1 are filled, 2 is empty, and 3 is filled. Collection starts at 0
        // and stops at the first empty answer, so the result is "Jā", "Nē" and answer 3 is
        // dropped. For en it gives only answer 0, and for ru, with no answers, an empty list.
        const FormFields values{{u"QuizAnswer 0 lv"_s, u"Jā"_s}, {u"QuizAnswer 1 lv"_s, u"Nē"_s},
            {u"QuizAnswer 2 lv"_s, u""_s}, {u"QuizAnswer 3 lv"_s, u"Varbūt"_s},
            {u"QuizAnswer 0 en"_s, u"Yes"_s}};
        QCOMPARE(collectQuizAnswers(values, u"lv"_s), QStringList({u"Jā"_s, u"Nē"_s}));
        QCOMPARE(collectQuizAnswers(values, u"en"_s), QStringList({u"Yes"_s}));
        QCOMPARE(collectQuizAnswers(values, u"ru"_s), QStringList());
    }

    void localizationsOnlyForFilledRequiredFields()
    {
        const FormFields values{{u"ExhibitTitle de"_s, u"Titel"_s}, {u"ExhibitTitle lv"_s, u""_s},
            {u"ExhibitSubtitle lv"_s, u"Apakšvirsraksts"_s}, {u"ExhibitTitle en"_s, u"Title"_s},
            {u"ExhibitSubtitle en"_s, u""_s}, {u"ExhibitNumber"_s, 7}};
        // localizePresent walks the given languages in list order. It keeps a language only when
        // the field named by getExhibitTitleNameLocalized is filled, then builds its model with
        // the lambda. lv is dropped because its title is empty, even though its subtitle is
        // filled. de is kept, after en.
        const auto localized = localizePresent<LocFieldsExhibitModel>({u"en"_s, u"lv"_s, u"de"_s},
            values, getExhibitTitleNameLocalized, [&](const QString &language) {
                return LocFieldsExhibitModel{
                    values.value(getExhibitTitleNameLocalized(language)).text(),
                    nonEmptyText(values, getExhibitSubtitleNameLocalized(language)), std::nullopt,
                    std::nullopt, nonEmptyText(values, u"ExhibitNumber"_s)};
            });
        const QList<Localization<LocFieldsExhibitModel>> expected{
            {u"en"_s, {u"Title"_s, std::nullopt, std::nullopt, std::nullopt, u"7"_s}},
            {u"de"_s, {u"Titel"_s, std::nullopt, std::nullopt, std::nullopt, u"7"_s}}};
        QCOMPARE(localized, expected);
    }
};

VELKO_TEST_GUILESS_MAIN(TestLocalizedFields)

} // namespace tst_localizedfields
} // namespace
#include "tst_localizedfields.moc"
