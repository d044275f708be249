// An excursion's completeness check, the age border check and the conversion into the complete
// excursion.

#include "core/complete/constructorcompleteroutemodel.h"
#include "core/excursion/excursionvalidation.h"
#include "suiteregistry.h"

#include <QtTest>

using namespace velko;
using namespace Qt::StringLiterals;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_excursionvalidation {

// An excursion that passes every check.
FormFields completeExcursion()
{
    // The base values that every errorLines and conversion row starts from; a row lists only the
    // fields it changes. The duration is text here, and the conversion test expects it to come
    // back as 90 minutes.
    return {{u"ExcursionAlias"_s, u"Morning tour"_s}, {u"ExcursionName en"_s, u"Old Riga"_s},
        {u"ExcursionDuration"_s, u"90"_s}, {u"ExcursionPhoto"_s, u"/images/tour.jpg"_s}};
}

// As Design and publication check: validators of every language, built with the same values.
QStringList linesFor(const FormFields &values, const QStringList &languages)
{
    // A single message set is passed both to the validators and to the checker, so the expected
    // lines come out in the language loaded by init.
    const S messages;
    // The validators are built from the same values they then check. That way the minimum age's
    // validator can see the maximum, which is how the rows below get a border line.
    return isValidExcursionModel(
        values, messages, getExcursionValidators(messages, languages, values));
}

class TestExcursionValidation : public QObject
{
    Q_OBJECT

private slots:
    // The agesBelowZero rows switch the interface language with S::load. Reloading English before
    // and after every test keeps the English strings in the other tests valid whatever order the
    // tests run in.
    void init() { S::load(u"en"_s); }
    void cleanup() { S::load(u"en"_s); }

    // Each expected line is the field name, a space and the message. The required and integer
    // texts therefore start with their own space, while the border and below-0 lines add the space
    // after the name. The comparison line carries no field name at all. In the "several" row, a
    // minimum of 9 against a maximum of "x" gives no border line, because the maximum is not a
    // number. The lines follow the order duration, photo, maximum age, then English title, not the
    // order of the changes.
    void errorLines_data()
    {
        QTest::addColumn<FormFields>("changes");
        QTest::addColumn<QStringList>("lines");

        const QString required = u" This field cannot be empty"_s;
        const QString integer = u" This field requires an integer number"_s;
        const QString borders = u"The minimum value must be less than the maximum value"_s;
        const QString lessThan = u"The minimum recommended age should be less than the maximum"_s;
        const QString belowMin = u"The minimum recommended age cannot be below 0"_s;
        const QString belowMax = u"The maximum recommended age cannot be below 0"_s;
        // Builds both age fields in one row; FormValue() stands for a null value, u""_s for an
        // empty one.
        const auto ages = [](const FormValue &minimum, const FormValue &maximum) {
            return FormFields{{u"ExcursionChildFriendlyMin"_s, minimum},
                {u"ExcursionChildFriendlyMax"_s, maximum}};
        };

        // No changes means the complete excursion, which yields an empty list.
        QTest::newRow("complete") << FormFields{} << QStringList{};
        // The lower bound of the duration is 1 and inclusive. The "duration 1" row passes, while 0
        // and -30 give the same message.
        QTest::newRow("duration 0")
            << FormFields{{u"ExcursionDuration"_s, u"0"_s}}
            << QStringList{u"ExcursionDuration The value must be greater than or equal to 1"_s};
        QTest::newRow("duration 1")
            << FormFields{{u"ExcursionDuration"_s, u"1"_s}} << QStringList{};
        // A fraction fails the whole-number check, not the minimum.
        QTest::newRow("duration 1.5") << FormFields{{u"ExcursionDuration"_s, u"1.5"_s}}
                                      << QStringList{u"ExcursionDuration"_s + integer};
        QTest::newRow("duration -30")
            << FormFields{{u"ExcursionDuration"_s, u"-30"_s}}
            << QStringList{u"ExcursionDuration The value must be greater than or equal to 1"_s};
        // A value stored as an integer is accepted just like its text form.
        QTest::newRow("duration as a stored integer")
            << FormFields{{u"ExcursionDuration"_s, FormValue(45)}} << QStringList{};
        // Blanks alone count as empty, the same as a null value in the next row.
        QTest::newRow("duration of blanks") << FormFields{{u"ExcursionDuration"_s, u"  "_s}}
                                            << QStringList{u"ExcursionDuration"_s + required};
        QTest::newRow("duration null") << FormFields{{u"ExcursionDuration"_s, FormValue()}}
                                       << QStringList{u"ExcursionDuration"_s + required};
        QTest::newRow("photo empty") << FormFields{{u"ExcursionPhoto"_s, u""_s}}
                                     << QStringList{u"ExcursionPhoto"_s + required};

        // Minimum above maximum: the border check of the minimum; the age comparison then has
        // no minimum to compare.
        QTest::newRow("ages 12 and 6")
            << ages(u"12"_s, u"6"_s) << QStringList{u"ExcursionChildFriendlyMin "_s + borders};
        // Equal ages pass the border check (see the "equal" row of borders_data). They still fail
        // the age comparison, whose line has no field name.
        QTest::newRow("ages 6 and 6") << ages(u"6"_s, u"6"_s) << QStringList{lessThan};
        QTest::newRow("ages 6 and 12") << ages(u"6"_s, u"12"_s) << QStringList{};
        // With only one age given there is nothing to compare, so no line appears; null and empty
        // both count as missing.
        QTest::newRow("a maximum alone") << ages(FormValue(), u"12"_s) << QStringList{};
        QTest::newRow("a minimum alone") << ages(u"6"_s, u""_s) << QStringList{};
        // A non-number minimum gets only the integer line; no comparison follows.
        QTest::newRow("minimum not a number")
            << ages(u"six"_s, u"12"_s) << QStringList{u"ExcursionChildFriendlyMin"_s + integer};
        // An age below 0 is refused by name; the other age still takes part in its checks.
        QTest::newRow("ages -5 and 3")
            << ages(u"-5"_s, u"3"_s) << QStringList{u"ExcursionChildFriendlyMin "_s + belowMin};
        // Here the minimum 3 is above the maximum -5, so both the border line of the minimum and
        // the below-0 line of the maximum appear, the minimum first.
        QTest::newRow("ages 3 and -5") << ages(u"3"_s, u"-5"_s)
                                       << QStringList{u"ExcursionChildFriendlyMin "_s + borders,
                                              u"ExcursionChildFriendlyMax "_s + belowMax};
        // The leading blank is dropped before reading, so " -1" is read as -1 and refused.
        QTest::newRow("a maximum of -1 alone")
            << ages(u""_s, u" -1"_s) << QStringList{u"ExcursionChildFriendlyMax "_s + belowMax};
        // -2 is below -1, so no border line appears, only the two below-0 lines.
        QTest::newRow("stored integers -2 and -1")
            << ages(FormValue(-2), FormValue(-1))
            << QStringList{u"ExcursionChildFriendlyMin "_s + belowMin,
                   u"ExcursionChildFriendlyMax "_s + belowMax};
        // 0 is allowed: the lower age bound is inclusive.
        QTest::newRow("ages 0 and 3") << ages(u"0"_s, u"3"_s) << QStringList{};
        // A fractional maximum fails the integer check and takes no part in the comparison.
        QTest::newRow("maximum 7.5")
            << ages(u"6"_s, u"7.5"_s) << QStringList{u"ExcursionChildFriendlyMax"_s + integer};

        // The English title is required even when a Latvian one is filled in.
        QTest::newRow("only a Latvian title") << FormFields{{u"ExcursionName en"_s, FormValue()},
            {u"ExcursionName lv"_s, u"Vecrīga"_s}}
                                              << QStringList{u"ExcursionName en"_s + required};
        QTest::newRow("English title empty") << FormFields{{u"ExcursionName en"_s, u""_s}}
                                             << QStringList{u"ExcursionName en"_s + required};
        // Titles in languages other than English may be empty or null without any line.
        QTest::newRow("other titles are optional") << FormFields{{u"ExcursionName lv"_s, u""_s},
            {u"ExcursionName ru"_s, FormValue()}} << QStringList{};

        // Every problem at once, in the fixed order of the fields.
        QTest::newRow("several") << FormFields{{u"ExcursionName en"_s, FormValue()},
            {u"ExcursionChildFriendlyMin"_s, u"9"_s}, {u"ExcursionChildFriendlyMax"_s, u"x"_s},
            {u"ExcursionPhoto"_s, FormValue()}, {u"ExcursionDuration"_s, u"0"_s}}
                                 << QStringList{u"ExcursionDuration The value must be greater "
                                                u"than or equal to 1"_s,
                                        u"ExcursionPhoto"_s + required,
                                        u"ExcursionChildFriendlyMax"_s + integer,
                                        u"ExcursionName en"_s + required};
    }

    void errorLines()
    {
        QFETCH(FormFields, changes);
        QFETCH(QStringList, lines);
        // The row's changes replace the base values with the same keys. That is why "duration 0"
        // yields just one line.
        FormFields values = completeExcursion();
        values.insert(changes);
        // Three title languages are checked, yet only the English title is required.
        QCOMPARE(linesFor(values, {u"en"_s, u"lv"_s, u"ru"_s}), lines);
    }

    void noValuesGiveThreeLines()
    {
        // With nothing filled in, only the three required fields report; the absent ages add no
        // lines.
        QCOMPARE(linesFor({}, {u"en"_s}),
            (QStringList{u"ExcursionDuration This field cannot be empty"_s,
                u"ExcursionPhoto This field cannot be empty"_s,
                u"ExcursionName en This field cannot be empty"_s}));
    }

    // The form builds its validators with no values: its minimum age is checked only for being
    // a whole number; the comparison shows in Design and publication.
    void formValidatorsCheckAgesAlone()
    {
        const S messages;
        // Here only "lv" is passed, and the expected key list has "ExcursionName lv" but no
        // English title validator.
        const FieldValidators inForm = getExcursionValidators(messages, {u"lv"_s}, {});
        // Sorted before comparing, so the check does not depend on the key order of
        // FieldValidators.
        QStringList names = inForm.keys();
        names.sort();
        QCOMPARE(names,
            (QStringList{u"ExcursionChildFriendlyMax"_s, u"ExcursionChildFriendlyMin"_s,
                u"ExcursionDuration"_s, u"ExcursionName lv"_s, u"ExcursionPhoto"_s}));
        // With no maximum in the values, a minimum of 12 has nothing to exceed and passes.
        QCOMPARE(inForm.value(u"ExcursionChildFriendlyMin"_s)(FormValue(u"12"_s)), std::nullopt);
        // A missing Latvian title is reported with an explanatory message rather than the required
        // text.
        QCOMPARE(inForm.value(u"ExcursionName lv"_s)(FormValue()),
            std::optional<QString>(u"Without this field the user will only see the tour "
                                   u"title in English. The title in English is mandatory."_s));

        // Once a maximum of 6 is among the values, the minimum's validator compares against it.
        const FieldValidators withValues = getExcursionValidators(
            messages, {u"lv"_s}, {{u"ExcursionChildFriendlyMax"_s, u"6"_s}});
        QCOMPARE(withValues.value(u"ExcursionChildFriendlyMin"_s)(FormValue(u"12"_s)),
            std::optional<QString>(u"The minimum value must be less than the maximum value"_s));
        // "1x" gets the integer message, not the border message, even though a maximum is present.
        QCOMPARE(withValues.value(u"ExcursionChildFriendlyMin"_s)(FormValue(u"1x"_s)),
            std::optional<QString>(u"This field requires an integer number"_s));
    }

    // The form's own validators refuse an age below 0 at once, naming the age, in the
    // interface language.
    void agesBelowZero_data()
    {
        // Each row gives an interface language and the two below-0 messages expected in it.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QString>("maximum");
        QTest::newRow("en") << u"en"_s << u"The minimum recommended age cannot be below 0"_s
                            << u"The maximum recommended age cannot be below 0"_s;
        QTest::newRow("lv") << u"lv"_s << u"Minimālais ieteicamais vecums nevar būt mazāks par 0"_s
                            << u"Maksimālais ieteicamais vecums nevar būt mazāks par 0"_s;
        QTest::newRow("ru") << u"ru"_s
                            << u"Минимальный рекомендуемый возраст не может быть меньше 0"_s
                            << u"Максимальный рекомендуемый возраст не может быть меньше 0"_s;
    }

    void agesBelowZero()
    {
        QFETCH(QString, language);
        QFETCH(QString, minimum);
        QFETCH(QString, maximum);
        // Loads the row's language before S() is built, so the validators carry messages in that
        // language; cleanup switches back to English.
        S::load(language);
        const FieldValidators inForm = getExcursionValidators(S(), {u"en"_s}, {});
        // Each age's own validator names that age in its message, without any values passed in.
        QCOMPARE(inForm.value(u"ExcursionChildFriendlyMin"_s)(FormValue(u"-5"_s)),
            std::optional(minimum));
        QCOMPARE(inForm.value(u"ExcursionChildFriendlyMax"_s)(FormValue(u"-5"_s)),
            std::optional(maximum));
        // 0 and 3 pass, so only values strictly below 0 are refused.
        QCOMPARE(inForm.value(u"ExcursionChildFriendlyMin"_s)(FormValue(u"0"_s)), std::nullopt);
        QCOMPARE(inForm.value(u"ExcursionChildFriendlyMax"_s)(FormValue(u"3"_s)), std::nullopt);
    }

    void borders_data()
    {
        // The border check fails only when both values are read as integers and the minimum is
        // above the maximum.
        QTest::addColumn<FormValue>("minimum");
        QTest::addColumn<FormValue>("maximum");
        QTest::addColumn<bool>("fails");

        QTest::newRow("12 and 6") << FormValue(u"12"_s) << FormValue(u"6"_s) << true;
        // Stored integers are compared the same way as their text forms.
        QTest::newRow("stored integers 12 and 6") << FormValue(12) << FormValue(6) << true;
        QTest::newRow("equal") << FormValue(u"6"_s) << FormValue(u"6"_s) << false;
        QTest::newRow("6 and 12") << FormValue(u"6"_s) << FormValue(u"12"_s) << false;
        // A missing or non-number value on either side gives no border error; the integer check is
        // left to the field's own validator.
        QTest::newRow("no minimum") << FormValue() << FormValue(u"6"_s) << false;
        QTest::newRow("no maximum") << FormValue(u"12"_s) << FormValue() << false;
        QTest::newRow("maximum not a number") << FormValue(u"12"_s) << FormValue(u"a"_s) << false;
        // Blanks around the numbers are dropped before comparing, so 12 against 6 fails.
        QTest::newRow("blanks around") << FormValue(u" 12 "_s) << FormValue(u"6 "_s) << true;
    }

    void borders()
    {
        QFETCH(FormValue, minimum);
        QFETCH(FormValue, maximum);
        QFETCH(bool, fails);
        // Called directly with a fresh message set; the result is empty when the borders hold.
        const std::optional<QString> error = bordersValidator(S(), minimum, maximum);
        QCOMPARE(error.has_value(), fails);
        if (fails)
            QCOMPARE(*error, u"The minimum value must be less than the maximum value"_s);
    }

    void conversion_data()
    {
        // Each row adds age fields to the complete excursion and gives the expected child-friendly
        // part of the converted model.
        QTest::addColumn<FormFields>("ages");
        QTest::addColumn<bool>("childFriendly");
        QTest::addColumn<std::optional<int>>("fromAge");
        QTest::addColumn<std::optional<int>>("toAge");

        // The blank before 12 is dropped, giving toAge 12.
        QTest::newRow("both") << FormFields{{u"ExcursionChildFriendlyMin"_s, u"6"_s},
            {u"ExcursionChildFriendlyMax"_s, u" 12"_s}}
                              << true << std::optional(6) << std::optional(12);
        // An empty minimum leaves fromAge empty, yet the model is still child-friendly because a
        // maximum is present.
        QTest::newRow("a maximum alone") << FormFields{{u"ExcursionChildFriendlyMin"_s, u""_s},
            {u"ExcursionChildFriendlyMax"_s, u"12"_s}}
                                         << true << std::optional<int>() << std::optional(12);
        QTest::newRow("a minimum alone")
            << FormFields{{u"ExcursionChildFriendlyMin"_s, FormValue(7)}} << true
            << std::optional(7) << std::optional<int>();
        // A null maximum and no minimum give no child-friendly part at all.
        QTest::newRow("neither") << FormFields{{u"ExcursionChildFriendlyMax"_s, FormValue()}}
                                 << false << std::optional<int>() << std::optional<int>();
    }

    void conversion()
    {
        QFETCH(FormFields, ages);
        QFETCH(bool, childFriendly);
        QFETCH(std::optional<int>, fromAge);
        QFETCH(std::optional<int>, toAge);
        FormFields values = completeExcursion();
        // A Russian title, an empty Latvian one and a German title outside the listed languages,
        // to show which names reach the model.
        values.insert(u"ExcursionName ru"_s, u"Старая Рига"_s);
        values.insert(u"ExcursionName lv"_s, u""_s);
        values.insert(u"ExcursionName de"_s, u"Altstadt"_s);
        values.insert(ages);
        // The values are confirmed valid before converting, so the conversion is only exercised on
        // input that passes every check.
        QVERIFY(linesFor(values, {u"en"_s, u"lv"_s, u"ru"_s}).isEmpty());
        // One shared step, compared by pointer further down.
        const ExcursionSteps steps = {std::make_shared<const ConstructorCompleteRouteModel>(
            u"/routes/a.png"_s, QList<Localization<LocFieldRouteModel>>{{u"en"_s, {u"Left"_s}}})};

        // Four is the excursion id, and the language list fixes the order of the converted names.
        const ConstructorCompleteExcursionModel model
            = getExcursionModel(4, values, {u"ru"_s, u"en"_s, u"lv"_s}, steps);
        // The duration text "90" comes back as a minutes value.
        QCOMPARE(model.excursionDuration(), std::chrono::minutes(90));
        QCOMPARE(model.imagePath(), u"/images/tour.jpg"_s);
        QCOMPARE(model.excursionId(), 4);
        // In the given language order; empty and unlisted languages are left out.
        const QList<Localization<LocFieldsExcursionModel>> names
            = {{u"ru"_s, {u"Старая Рига"_s}}, {u"en"_s, {u"Old Riga"_s}}};
        QCOMPARE(model.locFields(), names);
        QCOMPARE(model.excursionSteps().size(), 1);
        // The model holds the very step object passed in.
        QCOMPARE(model.excursionSteps().first(), steps.first());
        // The child-friendly part is a pointer, null when neither age is given.
        QCOMPARE(model.childFriendly() != nullptr, childFriendly);
        if (childFriendly) {
            QCOMPARE(model.childFriendly()->fromAge, fromAge);
            QCOMPARE(model.childFriendly()->toAge, toAge);
        }
    }
};

VELKO_TEST_GUILESS_MAIN(TestExcursionValidation)

} // namespace tst_excursionvalidation
} // namespace
#include "tst_excursionvalidation.moc"
