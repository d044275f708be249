/*
 * Exercises FormModel and the validators. FormModel stores form values by field name, and a field
 * counts as shown between registerField and a matching unregisterField. A field takes its initial
 * value the first time it is shown. It keeps its value while hidden, but loses its error state.
 * Errors appear only after an edit, a validate() call, or a registration that asks for immediate
 * validation. The tests follow the valueChanged, edited and errorChanged signals, check
 * restoreValues as the undo path, and check that validator messages come from S in whichever
 * interface language is loaded.
 */
#include "core/form/formmodel.h"
#include "core/form/validators.h"
#include "core/l10n/s.h"
#include "suiteregistry.h"

#include <QSignalSpy>
#include <QTest>

using namespace velko;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_formmodel {

// Wraps a message in an engaged optional, so QCOMPARE can match it against FormModel::error, which
// returns the same type.
std::optional<QString> failsWith(const QString &message)
{
    return message;
}

// A validator that rejects everything, to see when errors are shown.
Validator alwaysFails()
{
    return [](const QVariant &) -> std::optional<QString> { return QStringLiteral("bad"); };
}

class TestFormModel : public QObject
{
    Q_OBJECT

private slots:
    // The expected messages are English, so S is loaded with "en" before any test runs. The last
    // test reloads "en" after switching languages.
    void initTestCase() { S::load(QStringLiteral("en")); }

    void firstShownFieldTakesInitialValue()
    {
        // The initial map supplies the value only when the field is registered. A field missing
        // from the map starts out null.
        FormModel form({{QStringLiteral("MuseumName en"), QStringLiteral("Rundāle")}});
        form.registerField(QStringLiteral("MuseumName en"));
        QCOMPARE(form.value(QStringLiteral("MuseumName en")).toString(), QStringLiteral("Rundāle"));
        form.registerField(QStringLiteral("MuseumName lv"));
        QVERIFY(form.value(QStringLiteral("MuseumName lv")).isNull());
    }

    // The value typed before hiding, not the initial "stored", is the one that survives the hide
    // and the re-show.
    void hiddenFieldKeepsItsValue()
    {
        FormModel form({{QStringLiteral("MuseumName lv"), QStringLiteral("stored")}});
        const QString lv = QStringLiteral("MuseumName lv");
        form.registerField(lv);
        form.setValue(lv, QStringLiteral("typed"));
        form.unregisterField(lv);
        // Switching languages hides the field; its value stays and comes back with it.
        QVERIFY(!form.isShown(lv));
        QCOMPARE(form.values().value(lv).toString(), QStringLiteral("typed"));
        form.registerField(lv);
        QCOMPARE(form.value(lv).toString(), QStringLiteral("typed"));
    }

    // MuseumName ru is in the initial map but never registered, so it must be left out of
    // values().
    void valuesHoldOnlyFieldsShownSinceCreation()
    {
        FormModel form({{QStringLiteral("MuseumID"), QStringLiteral("7")},
            {QStringLiteral("MuseumName ru"), QStringLiteral("never shown")}});
        form.registerField(QStringLiteral("MuseumID"));
        form.registerField(QStringLiteral("MuseumPhoto"));
        form.registerField(QStringLiteral("MuseumName en"));
        form.setValue(QStringLiteral("MuseumName en"), QStringLiteral("Museum"));
        form.unregisterField(QStringLiteral("MuseumName en"));

        const QVariantMap values = form.values();
        // QVariantMap is a QMap, so keys() comes out sorted by name. The expected list is
        // therefore alphabetical, not in registration order.
        QCOMPARE(values.keys(),
            (QStringList{QStringLiteral("MuseumID"), QStringLiteral("MuseumName en"),
                QStringLiteral("MuseumPhoto")}));
        QCOMPARE(values.value(QStringLiteral("MuseumID")).toString(), QStringLiteral("7"));
        QCOMPARE(
            values.value(QStringLiteral("MuseumName en")).toString(), QStringLiteral("Museum"));
        // MuseumPhoto was registered but never given a value. It still has an entry, holding null.
        QVERIFY(values.contains(QStringLiteral("MuseumPhoto")));
        QVERIFY(values.value(QStringLiteral("MuseumPhoto")).isNull());
    }

    void emptyTextIsStoredAsNull()
    {
        FormModel form({{QStringLiteral("RouteAlias"), QStringLiteral("old")}});
        form.registerField(QStringLiteral("RouteAlias"));
        // The spy is created after registration, so only the change caused by setValue is counted.
        QSignalSpy changed(&form, &FormModel::valueChanged);
        form.setValue(QStringLiteral("RouteAlias"), QString());
        QVERIFY(form.value(QStringLiteral("RouteAlias")).isNull());
        // Going from "old" to null is a change, so exactly one valueChanged is emitted.
        QCOMPARE(changed.count(), 1);
        // Other types pass unchanged.
        form.setValue(QStringLiteral("CorrectAnswer"), 3);
        QCOMPARE(form.value(QStringLiteral("CorrectAnswer")), QVariant(3));
    }

    // Each row gives: the initial map, the values then typed over it, the map handed to
    // restoreValues, and which fields must emit valueChanged.
    void restoreValues_data()
    {
        QTest::addColumn<QVariantMap>("initial");
        QTest::addColumn<QVariantMap>("typed");
        QTest::addColumn<QVariantMap>("restored");
        // The fields whose value changes, in order of name.
        QTest::addColumn<QStringList>("changed");
        const QString a = QStringLiteral("A");
        const QString b = QStringLiteral("B");
        const QString one = QStringLiteral("1");
        QTest::newRow("typed value back")
            << QVariantMap{{a, one}} << QVariantMap{{a, QStringLiteral("2")}}
            << QVariantMap{{a, one}} << QStringList{a};
        // B comes from the initial map and is never registered. It is still restored, to none,
        // because restored lacks it; A keeps "1" and stays silent.
        QTest::newRow("missing field emptied")
            << QVariantMap{{a, one}, {b, QStringLiteral("x")}} << QVariantMap{}
            << QVariantMap{{a, one}} << QStringList{b};
        // B was neither in the initial map nor shown. It still takes "new" from restored.
        QTest::newRow("field never shown")
            << QVariantMap{{a, one}} << QVariantMap{}
            << QVariantMap{{a, one}, {b, QStringLiteral("new")}} << QStringList{b};
        // Restoring the value already typed emits nothing.
        QTest::newRow("same values")
            << QVariantMap{{a, one}} << QVariantMap{{a, QStringLiteral("2")}}
            << QVariantMap{{a, QStringLiteral("2")}} << QStringList{};
        // Empty text counts as null. Moving A from "1" to empty is therefore a change, and the
        // final comparison normalizes both sides.
        QTest::newRow("empty text") << QVariantMap{{a, one}} << QVariantMap{}
                                    << QVariantMap{{a, QString()}} << QStringList{a};
    }

    // Undo puts a whole form back: every field, shown or not, takes its value (a missing one
    // none), valueChanged tells the views, no edit is reported, and a shown error stays shown.
    void restoreValues()
    {
        QFETCH(QVariantMap, initial);
        QFETCH(QVariantMap, typed);
        QFETCH(QVariantMap, restored);
        QFETCH(QStringList, changed);
        FormModel form(initial);
        // A rejects every value, so its error is shown only in rows whose typed map edits A.
        form.registerField(QStringLiteral("A"), alwaysFails());
        for (auto it = typed.cbegin(); it != typed.cend(); ++it)
            form.setValue(it.key(), it.value());
        // The error state is captured before the restore, so the test can check that restoring
        // neither shows nor hides the error.
        const bool errorShown = form.error(QStringLiteral("A")).has_value();
        // The spies start after typing, so they record only what restoreValues emits.
        QSignalSpy values(&form, &FormModel::valueChanged);
        QSignalSpy edits(&form, &FormModel::edited);

        form.restoreValues(restored);
        QStringList names;
        for (const QList<QVariant> &signal : std::as_const(values))
            names << signal.constFirst().toString();
        // The order in which the signals arrive is not asserted, so the names are sorted before
        // comparing.
        names.sort();
        QCOMPARE(names, changed);
        QCOMPARE(edits.count(), 0);
        QCOMPARE(form.error(QStringLiteral("A")).has_value(), errorShown);
        // allValues also covers B, which was never shown. The restore must reach fields that
        // values() leaves out.
        const QVariantMap all = form.allValues();
        for (const QString &name : {QStringLiteral("A"), QStringLiteral("B")})
            QCOMPARE(
                normalizedFormValue(all.value(name)), normalizedFormValue(restored.value(name)));
    }

    // An edit says how the author gave the value, once it has changed.
    void editTellsHowTheValueCame()
    {
        FormModel form;
        QSignalSpy edits(&form, &FormModel::edited);
        // Without an Edit argument, the edit is reported as Typing.
        form.setValue(QStringLiteral("A"), QStringLiteral("typed"));
        form.setValue(
            QStringLiteral("B"), QStringLiteral("/photo.png"), FormModel::Edit::FileChoice);
        // Setting the same path a second time changes nothing, so no third edit is emitted.
        form.setValue(
            QStringLiteral("B"), QStringLiteral("/photo.png"), FormModel::Edit::FileChoice);
        QCOMPARE(edits.count(), 2);
        QCOMPARE(edits.at(0).at(1).value<FormModel::Edit>(), FormModel::Edit::Typing);
        QCOMPARE(edits.at(1).at(0).toString(), QStringLiteral("B"));
        QCOMPARE(edits.at(1).at(1).value<FormModel::Edit>(), FormModel::Edit::FileChoice);
    }

    void validatedAtOnceShowsErrorBeforeAnyEdit()
    {
        FormModel form;
        QSignalSpy errors(&form, &FormModel::errorChanged);
        // The true argument validates at registration. The required error is therefore shown, and
        // errorChanged fires once, before any edit.
        form.registerField(QStringLiteral("RoutePhoto"), validators::required(), true);
        QCOMPARE(form.error(QStringLiteral("RoutePhoto")), failsWith(S().requiredError()));
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().at(1).toString(), S().requiredError());

        form.setValue(QStringLiteral("RoutePhoto"), QStringLiteral("/a.jpg"));
        QCOMPARE(form.error(QStringLiteral("RoutePhoto")), std::nullopt);
        // Clearing an error emits errorChanged with an empty string.
        QCOMPARE(errors.last().at(1).toString(), QString());
    }

    void otherFieldsShowErrorsOnlyAfterEditOrValidate()
    {
        FormModel form;
        const QString a = QStringLiteral("A");
        const QString b = QStringLiteral("B");
        // Without the third argument, a failing validator stays silent until the field is edited
        // or validated.
        form.registerField(a, alwaysFails());
        form.registerField(b, alwaysFails());
        QCOMPARE(form.error(a), std::nullopt);
        QCOMPARE(form.error(b), std::nullopt);

        form.setValue(a, QStringLiteral("x"));
        QCOMPARE(form.error(a), failsWith(QStringLiteral("bad")));
        // An edit to A reveals only A's error.
        QCOMPARE(form.error(b), std::nullopt);

        // validate() returns false when any shown field fails, and it reveals errors that were
        // still hidden, here B's.
        QVERIFY(!form.validate());
        QCOMPARE(form.error(b), failsWith(QStringLiteral("bad")));
    }

    void validateCoversShownFieldsOnly()
    {
        FormModel form;
        // This field is hidden before validate() runs. Its failing validator must neither make
        // validate() false nor leave an error behind.
        form.registerField(QStringLiteral("hidden"), alwaysFails());
        form.unregisterField(QStringLiteral("hidden"));
        form.registerField(QStringLiteral("shown"), validators::required());
        form.setValue(QStringLiteral("shown"), QStringLiteral("ok"));
        QVERIFY(form.validate());
        QCOMPARE(form.error(QStringLiteral("hidden")), std::nullopt);
    }

    void reshownFieldStartsUntouched()
    {
        FormModel form;
        const QString name = QStringLiteral("Alias");
        form.registerField(name, alwaysFails());
        form.setValue(name, QStringLiteral("x"));
        QVERIFY(form.error(name));
        // Hiding a field clears its shown error.
        form.unregisterField(name);
        QCOMPARE(form.error(name), std::nullopt);
        // After being shown again, the field counts as untouched: its validator fails, but no
        // error is shown until the next edit or validate().
        form.registerField(name, alwaysFails());
        QCOMPARE(form.error(name), std::nullopt);
    }

    void secondViewKeepsFieldShown()
    {
        // A new body's field may register before the old body's goes away.
        FormModel form;
        const QString name = QStringLiteral("MuseumPhoto");
        // Registrations are counted. Two registers of one name need two unregisters before the
        // field is hidden.
        form.registerField(name, validators::required(), true);
        form.registerField(name, validators::required(), true);
        // After the first unregister the field is still shown, and the error from immediate
        // validation stays.
        form.unregisterField(name);
        QVERIFY(form.isShown(name));
        QVERIFY(form.error(name));
        form.unregisterField(name);
        QVERIFY(!form.isShown(name));
        QCOMPARE(form.error(name), std::nullopt);
    }

    void validators_data()
    {
        QTest::addColumn<Validator>("validator");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("error");

        // The expected messages are read from S, so the rows track the loaded language rather than
        // fixed text.
        const S s;
        const QString required = s.requiredError();
        const QString integer = s.integerValidationError();
        const QString numeric = s.numericValidationError();
        // This is the message given to exactLength, which reports it when a length check fails.
        const QString length = s.museumKeyLengthRequired(30);
        const Validator key
            = validators::compose({validators::required(), validators::exactLength(30, length)});

        // required rejects a null value, empty text, and text made only of blanks. Text with any
        // non-blank character passes, and so does a non-text value such as 0.
        QTest::newRow("required: none") << validators::required() << QVariant() << required;
        QTest::newRow("required: empty")
            << validators::required() << QVariant(QString()) << required;
        QTest::newRow("required: 30 blanks")
            << validators::required() << QVariant(QString(30, QLatin1Char(' '))) << required;
        QTest::newRow("required: one blank and text")
            << validators::required() << QVariant(QStringLiteral(" a")) << QString();
        QTest::newRow("required: integer value")
            << validators::required() << QVariant(0) << QString();

        QTest::newRow("integer: 12")
            << validators::integer() << QVariant(QStringLiteral("12")) << QString();
        QTest::newRow("integer: -5")
            << validators::integer() << QVariant(QStringLiteral("-5")) << QString();
        QTest::newRow("integer: 12a")
            << validators::integer() << QVariant(QStringLiteral("12a")) << integer;
        QTest::newRow("integer: 1.5")
            << validators::integer() << QVariant(QStringLiteral("1.5")) << integer;
        // Twenty digits do not fit an integer, so the value is rejected even though every
        // character is a digit.
        QTest::newRow("integer: too big")
            << validators::integer() << QVariant(QStringLiteral("99999999999999999999")) << integer;
        // integer, numeric and minValue accept an empty value, leaving emptiness to required when
        // it is composed with them.
        QTest::newRow("integer: empty passes") << validators::integer() << QVariant() << QString();

        QTest::newRow("numeric: 56.95")
            << validators::numeric() << QVariant(QStringLiteral("56.95")) << QString();
        QTest::newRow("numeric: -24.1")
            << validators::numeric() << QVariant(QStringLiteral("-24.1")) << QString();
        QTest::newRow("numeric: 56")
            << validators::numeric() << QVariant(QStringLiteral("56")) << QString();
        // Only a point is accepted as the decimal separator; a comma fails. "inf" fails as well.
        QTest::newRow("numeric: 56,95")
            << validators::numeric() << QVariant(QStringLiteral("56,95")) << numeric;
        QTest::newRow("numeric: abc")
            << validators::numeric() << QVariant(QStringLiteral("abc")) << numeric;
        QTest::newRow("numeric: inf")
            << validators::numeric() << QVariant(QStringLiteral("inf")) << numeric;
        QTest::newRow("numeric: empty passes")
            << validators::numeric() << QVariant(QString()) << QString();

        QTest::newRow("min 1: 0") << validators::minValue(1) << QVariant(QStringLiteral("0"))
                                  << s.minValueValidationError(1);
        QTest::newRow("min 1: 1") << validators::minValue(1) << QVariant(QStringLiteral("1"))
                                  << QString();
        // minValue does not judge a value that is not a number; it lets it pass.
        QTest::newRow("min 1: not a number passes")
            << validators::minValue(1) << QVariant(QStringLiteral("x")) << QString();

        // exactLength accepts exactly 30 characters: 29 and 31 both fail with the length message.
        QTest::newRow("key: 29") << key << QVariant(QString(29, QLatin1Char('k'))) << length;
        QTest::newRow("key: 30") << key << QVariant(QString(30, QLatin1Char('k'))) << QString();
        QTest::newRow("key: 31") << key << QVariant(QString(31, QLatin1Char('k'))) << length;
        // compose returns the first failing validator's message. Thirty blanks fail required
        // before exactLength can check them, even though their length is 30.
        QTest::newRow("key: 30 blanks is empty")
            << key << QVariant(QString(30, QLatin1Char(' '))) << required;
        QTest::newRow("key: none is empty") << key << QVariant() << required;

        const Validator id = validators::compose({validators::required(), validators::integer()});
        // Empty text fails both checks, but only required's message is returned.
        QTest::newRow("id: first failing wins") << id << QVariant(QString()) << required;
        QTest::newRow("id: 12a") << id << QVariant(QStringLiteral("12a")) << integer;
    }

    void validators()
    {
        QFETCH(Validator, validator);
        QFETCH(QVariant, value);
        QFETCH(QString, error);
        // value_or maps a passing result to an empty string, which matches the empty expected
        // error of the passing rows.
        QCOMPARE(validator(value).value_or(QString()), error);
    }

    void messagesFollowTheInterfaceLanguage()
    {
        // The validator is created while English is loaded. The Latvian and Russian results show
        // that the message is looked up each time the validator runs, not when it is created.
        const Validator numeric = validators::numeric();
        S::load(QStringLiteral("lv"));
        const auto latvian = numeric(QStringLiteral("56,95"));
        S::load(QStringLiteral("ru"));
        const auto russian = numeric(QStringLiteral("56,95"));
        // English is loaded again before the English check, so S stays in English after this test.
        S::load(QStringLiteral("en"));
        QCOMPARE(
            numeric(QStringLiteral("56,95")), failsWith(QStringLiteral("Value must be numeric.")));
        QCOMPARE(latvian, failsWith(QStringLiteral("Vērtībai jābūt skaitlim.")));
        QCOMPARE(russian, failsWith(QStringLiteral("Значение должно быть числом.")));
    }
};

VELKO_TEST_GUILESS_MAIN(TestFormModel)

} // namespace tst_formmodel
} // namespace
#include "tst_formmodel.moc"
