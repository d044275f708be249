#pragma once

// Drives the editor pages of a whole window as the author does: opening a tab, typing into a
// field, choosing in the language dialogs, pressing keys.

#include <QString>

class QLineEdit;
class QWidget;

namespace velko {
class DeleteConfirmationDialog;
class FormTextField;
class LocalizationAppBar;
enum class LanguageDialogType;
} // namespace velko

namespace velko::test {

class AppFixture;

// Tab positions of the main frame while a project folder is set.
enum EditorTab {
    MuseumTab = 1,
    ExcursionsTab,
    ExhibitsTab,
    RoutesTab,
    RoutePainterTab,
    TranslationsTab
};

// Shows the tab and returns its page (made on first showing).
QWidget *openEditorTab(AppFixture &app, EditorTab tab);

// The text field of a form field below the widget; nothing when none is shown.
FormTextField *textField(const QWidget *within, const QString &fieldName);
// Replaces the text of the field's box by typing, key by key.
void typeInto(const QWidget *within, const QString &fieldName, const QString &text);
// The text the field's box shows; a null text when the field is not shown.
QString shownText(const QWidget *within, const QString &fieldName);

// Opens the addition or removal dialog of the bar with its button, taps the flag and presses
// the dialog's button. False when the dialog did not open or did not offer the tag.
bool chooseLanguage(LocalizationAppBar *bar, LanguageDialogType type, const QString &tag);

// Presses the picture picker's button below the widget, the chooser answering with the file at
// the stored path inside the project folder; waits until the form holds that path.
void pickPicture(
    QWidget *within, const QString &projectFolder, const QString &fieldName, const QString &stored);

// Waits for the Save / Discard / Cancel question about unsaved changes and presses the button
// of the choice (UnsavedChangesDialog::Choice). False when no question came.
bool answerUnsavedChanges(int choice);
// The question about unsaved changes, when one is open.
QWidget *openUnsavedChangesQuestion();

// Waits for the question before something is deleted (DeleteConfirmationDialog) and presses
// "Yes, delete" or "No". False when no question came.
bool answerDeleteQuestion(bool confirm);
// The question before something is deleted, when one is open.
DeleteConfirmationDialog *openDeleteQuestion();

// Makes the window active and presses Ctrl+S in the widget, with the focus in it.
void pressSaveKeys(QWidget *focused);

} // namespace velko::test
