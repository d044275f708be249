/*
 * Drives FormTextField against a FormModel: typed text becomes the field's value in the model, a
 * value set on the model shows in the box, and validation errors appear under the box either at
 * once or after the first edit. Options choose a password box with an icon or a multiline
 * QTextEdit. The label's "focused" property follows the box's focus, and a LanguageChange event
 * rereads the label, hint and error. The model keeps a value after its field is deleted, and a
 * field whose model was deleted still takes typing. Several checks compare against English texts,
 * so the language is loaded before each test.
 */
#include "core/form/formmodel.h"
#include "app/form/formtextfield.h"
#include "core/form/validators.h"
#include "core/l10n/s.h"
#include "suiteregistry.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTextEdit>

using namespace velko;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_formtextfield {

class TestFormTextField : public QObject
{
    Q_OBJECT

private slots:
    // init() runs before every test, so relabelsOnLanguageChange switching to "lv" cannot carry
    // over into the tests after it.
    void init() { S::load(QStringLiteral("en")); }

    void typingSetsTheFieldValue()
    {
        FormModel form({{QStringLiteral("MuseumID"), QStringLiteral("1")}});
        FormTextField field(&form, QStringLiteral("MuseumID"), {.label = &S::museumID});
        QCOMPARE(field.text(), QStringLiteral("1"));
        // keyClicks types after the text "1" that is already in the box, so the model ends up with
        // "123", not "23".
        QTest::keyClicks(field.lineEdit(), QStringLiteral("23"));
        QCOMPARE(form.value(QStringLiteral("MuseumID")).toString(), QStringLiteral("123"));

        // Clearing the box leaves no value rather than an empty text.
        field.lineEdit()->selectAll();
        QTest::keyClick(field.lineEdit(), Qt::Key_Backspace);
        // The value is null, but the key stays in values(), as the next check shows.
        QVERIFY(form.value(QStringLiteral("MuseumID")).isNull());
        QVERIFY(form.values().contains(QStringLiteral("MuseumID")));
    }

    void valueSetOnTheFormIsShown()
    {
        FormModel form;
        // With multiline set the field is built on a QTextEdit, so textEdit() is non-null and the
        // newline in the value survives the round trip.
        FormTextField field(&form, QStringLiteral("RouteText lv"), {.multiline = true});
        QVERIFY(field.textEdit());
        form.setValue(QStringLiteral("RouteText lv"), QStringLiteral("pa kreisi\nun tad taisni"));
        QCOMPARE(field.text(), QStringLiteral("pa kreisi\nun tad taisni"));
        QCOMPARE(form.value(QStringLiteral("RouteText lv")).toString(), field.text());
    }

    // Row "validated at once" expects the required error before any input. Row "after an edit"
    // expects no error and a hidden label until the user types.
    void errorsShowUnderTheBox_data()
    {
        QTest::addColumn<bool>("validatedAtOnce");
        QTest::newRow("validated at once") << true;
        QTest::newRow("after an edit") << false;
    }

    void errorsShowUnderTheBox()
    {
        QFETCH(bool, validatedAtOnce);
        FormModel form;
        FormTextField field(&form, QStringLiteral("Latitude"),
            {.label = &S::latitude,
                .validator = validators::compose({validators::required(), validators::numeric()}),
                .validatedAtOnce = validatedAtOnce});
        field.show();
        // The empty field fails required() first, so its message is requiredError rather than the
        // numeric one.
        QCOMPARE(field.error(), validatedAtOnce ? S().requiredError() : QString());
        QCOMPARE(field.errorLabel()->isVisible(), validatedAtOnce);

        // "56,95" is not empty, so required() passes, but the comma fails numeric(), and the
        // numeric message is shown whichever row is running.
        QTest::keyClicks(field.lineEdit(), QStringLiteral("56,95"));
        QCOMPARE(field.error(), S().numericValidationError());
        QVERIFY(field.errorLabel()->isVisible());
        // The box is cleared first so that "56.95" replaces the bad text rather than being
        // appended to it.
        field.lineEdit()->clear();
        QTest::keyClicks(field.lineEdit(), QStringLiteral("56.95"));
        QCOMPARE(field.error(), QString());
        QVERIFY(!field.errorLabel()->isVisible());
    }

    void passwordHidesCharacters()
    {
        FormModel form;
        FormTextField key(
            &form, QStringLiteral("MuseumKey"), {.icon = QStringLiteral("key"), .password = true});
        QCOMPARE(key.lineEdit()->echoMode(), QLineEdit::Password);
        // With an icon and password set, exactly one action is attached to the line edit.
        QCOMPARE(key.lineEdit()->actions().size(), 1);
    }

    void labelMarksFocus()
    {
        FormModel form;
        FormTextField field(&form, QStringLiteral("RouteAlias"), {.label = &S::alias});
        // The focus events are sent straight to the line edit, so the field never has to be shown
        // or really take focus.
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(field.lineEdit(), &in);
        QCOMPARE(field.label()->property("focused").toBool(), true);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(field.lineEdit(), &out);
        QCOMPARE(field.label()->property("focused").toBool(), false);
    }

    void goingAwayKeepsTheValue()
    {
        FormModel form;
        auto *field = new FormTextField(&form, QStringLiteral("MuseumName lv"), {});
        QTest::keyClicks(field->lineEdit(), QStringLiteral("Muzejs"));
        delete field;
        // Deleting the field clears the model's shown mark but keeps the typed value, which a new
        // field for the same key then displays.
        QVERIFY(!form.isShown(QStringLiteral("MuseumName lv")));
        FormTextField again(&form, QStringLiteral("MuseumName lv"), {});
        QCOMPARE(again.text(), QStringLiteral("Muzejs"));
    }

    void fieldOutlivingItsFormIsHarmless()
    {
        auto *form = new FormModel;
        FormTextField field(form, QStringLiteral("RouteAlias"), {});
        // The model is deleted before the field, and typing afterwards must still update the box.
        delete form;
        QTest::keyClicks(field.lineEdit(), QStringLiteral("x"));
        QCOMPARE(field.text(), QStringLiteral("x"));
    }

    void relabelsOnLanguageChange()
    {
        FormModel form;
        FormTextField field(&form, QStringLiteral("MuseumName en"),
            {.label = &S::museumName,
                .hint = &S::enterMuseumName,
                .validator = validators::required(),
                .validatedAtOnce = true});
        QCOMPARE(field.label()->text(), QStringLiteral("Museum name"));
        QCOMPARE(field.error(), QStringLiteral("This field cannot be empty"));
        // Loading "lv" alone does not relabel the field. The LanguageChange event sent next makes
        // it reread label, hint and error.
        S::load(QStringLiteral("lv"));
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(&field, &change);
        QCOMPARE(field.label()->text(), S().museumName());
        QCOMPARE(field.lineEdit()->placeholderText(), S().enterMuseumName());
        // These inequality checks make sure the "lv" texts really differ, so the comparisons above
        // cannot pass with the English strings.
        QVERIFY(field.label()->text() != QStringLiteral("Museum name"));
        // The error shown is read again in the new language.
        QCOMPARE(field.error(), S().requiredError());
        QVERIFY(field.error() != QStringLiteral("This field cannot be empty"));
    }
};

VELKO_TEST_MAIN(TestFormTextField)

} // namespace tst_formtextfield
} // namespace
#include "tst_formtextfield.moc"
