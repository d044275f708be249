#include "editordriver.h"

#include "app/pickers/filepicker.h"
#include "app/pickers/formbuilderimagepickerfield.h"
#include "app/pickers/nativedialogs.h"
#include "app/pickers/pickerwidget.h"
#include "app/editor/unsavedchangesdialog.h"

#include "appfixture.h"

#include "app/flags/flaggrid.h"
#include "app/widgets/circleiconbutton.h"
#include "app/editor/deleteconfirmationdialog.h"
#include "app/editor/languagedialog.h"
#include "app/editor/localizationappbar.h"
#include "app/form/formtextfield.h"
#include "app/frame/lazypage.h"
#include "app/root/velkoconstructor.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

#include <functional>

namespace velko::test {

QWidget *openEditorTab(AppFixture &app, EditorTab tab)
{
    app.tabs().setCurrentIndex(tab);
    auto *lazy = qobject_cast<LazyPage *>(app.tabs().widget(tab));
    return lazy ? lazy->ensureContent() : nullptr;
}

FormTextField *textField(const QWidget *within, const QString &fieldName)
{
    // A body being replaced lingers hidden until deleted: take the shown field.
    const QList<FormTextField *> fields
        = within->findChildren<FormTextField *>(QStringLiteral("textField_") + fieldName);
    for (FormTextField *field : fields) {
        if (field->isVisibleTo(within))
            return field;
    }
    return nullptr;
}

void typeInto(const QWidget *within, const QString &fieldName, const QString &text)
{
    FormTextField *field = textField(within, fieldName);
    QVERIFY2(field, qPrintable(QStringLiteral("no field ") + fieldName));
    QWidget *editor = field->editor();
    editor->setFocus();
    // Select everything so that the typing replaces it.
    if (field->lineEdit())
        field->lineEdit()->selectAll();
    else
        field->textEdit()->selectAll();
    if (text.isEmpty())
        QTest::keyClick(editor, Qt::Key_Delete);
    for (const QChar c : text) {
        // QTest knows key codes of ASCII characters only; others arrive as text, as from an
        // input method.
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
            QTest::keyClick(editor, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

QString shownText(const QWidget *within, const QString &fieldName)
{
    FormTextField *field = textField(within, fieldName);
    return field ? field->text() : QString();
}

namespace {

// The shown dialog of the kind, if any.
template <typename Dialog> Dialog *shownDialog()
{
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets) {
        auto *dialog = qobject_cast<Dialog *>(widget);
        if (dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// Waits for the dialog of the kind, presses the button that pick() gives of it and waits for it
// to close.
template <typename Dialog> bool pressInDialog(const std::function<QPushButton *(Dialog *)> &pick)
{
    Dialog *dialog = nullptr;
    if (!waitFor([&] { return (dialog = shownDialog<Dialog>()) != nullptr; }))
        return false;
    QPushButton *button = pick(dialog);
    // The box is placed once the dialog has its size; a click beside it would cancel.
    if (!waitFor([&] { return button->isVisible() && button->mapTo(dialog, QPoint()).x() > 0; }))
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return waitFor([] { return shownDialog<Dialog>() == nullptr; });
}

} // namespace

QWidget *openUnsavedChangesQuestion()
{
    return shownDialog<UnsavedChangesDialog>();
}

bool answerUnsavedChanges(int choice)
{
    return pressInDialog<UnsavedChangesDialog>([choice](UnsavedChangesDialog *dialog) {
        return choice == UnsavedChangesDialog::Save   ? dialog->saveButton()
            : choice == UnsavedChangesDialog::Discard ? dialog->discardButton()
                                                      : dialog->cancelButton();
    });
}

DeleteConfirmationDialog *openDeleteQuestion()
{
    return shownDialog<DeleteConfirmationDialog>();
}

bool answerDeleteQuestion(bool confirm)
{
    return pressInDialog<DeleteConfirmationDialog>([confirm](DeleteConfirmationDialog *dialog) {
        return confirm ? dialog->confirmButton() : dialog->cancelButton();
    });
}

bool chooseLanguage(LocalizationAppBar *bar, LanguageDialogType type, const QString &tag)
{
    QTest::mouseClick(
        type == LanguageDialogType::languageAddition ? bar->plusButton() : bar->minusButton(),
        Qt::LeftButton);
    LanguageDialog *dialog = nullptr;
    const bool opened = waitFor([&] {
        const QWidgetList widgets = QApplication::allWidgets();
        for (QWidget *widget : widgets) {
            auto *candidate = qobject_cast<LanguageDialog *>(widget);
            if (candidate && candidate->isVisible() && candidate->type() == type) {
                dialog = candidate;
                return true;
            }
        }
        return false;
    });
    if (!opened)
        return false;
    // The grid lays its cards out once the dialog has its size; click a card that is shown.
    QWidget *card = nullptr;
    if (!waitFor([&] {
            card = dialog->grid()->card(tag);
            return card && card->isVisible();
        })) {
        dialog->reject();
        return false;
    }
    // As the author would, scroll the card into view first: a click beside the box cancels.
    dialog->scrollArea()->ensureWidgetVisible(card);
    QTest::mouseClick(card, Qt::LeftButton, {}, card->rect().center());
    if (!waitFor([&] { return dialog->selectedTag() == tag; }))
        return false;
    QTest::mouseClick(dialog->button(), Qt::LeftButton);
    return true;
}

void pressSaveKeys(QWidget *focused)
{
    QWidget *window = focused->window();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    focused->setFocus();
    QTest::keyClick(focused, Qt::Key_S, Qt::ControlModifier);
}

void pickPicture(
    QWidget *within, const QString &projectFolder, const QString &fieldName, const QString &stored)
{
    const QString answer = projectFolder + stored;
    NativeDialogs::setOverride([answer](const NativeDialogs::Request &) { return answer; });
    FormBuilderImagePickerField *picker = nullptr;
    for (auto *candidate : within->findChildren<FormBuilderImagePickerField *>()) {
        if (candidate->name() == fieldName)
            picker = candidate;
    }
    QVERIFY(picker);
    QTest::mouseClick(picker->picker()->pickerWidget()->button(), Qt::LeftButton);
    QTRY_COMPARE(picker->picker()->pickerWidget()->label(), stored);
}

} // namespace velko::test
