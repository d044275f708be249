#pragma once

#include "form/formmodel.h"
#include "models/formfields.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QPushButton;

namespace velko {


// The base of every editor page (museum, routes, exhibits, excursions). An editor page follows
// one pattern; copy it rather than inventing a variant:
//
// - State. The page renders its state holder's state and sends events, nothing more. The state
//   of an open document carries a formRevision, which the state holder changes whenever the
//   document is replaced from outside the form (loaded, reloaded after a project-folder switch,
//   another item opened or created) and keeps for saves and language changes.
// - Rebuild rule. On every state the page calls followDocument(revision, formFields,
//   hasUnsavedLanguages). The form is rebuilt from the state's form values exactly when the
//   revision differs from the one it was built from; otherwise the form stays (it already holds
//   what the author typed) and only the tabs, and the body when the selected language changed,
//   are shown anew. The current values are always form()->allValues(): the document the form
//   was built from with every edit over it. Save sends those.
// - Unsaved changes. The page has them when form()->allValues() differs from the state's form
//   values, or the state's languages differ from those last loaded or saved. The Save button
//   (setSaveButton) and the frame's tab then carry a mark (unsavedChangesChanged tells the
//   frame). A save ends in a brief "Saved" once the state shows the document saved.
// - Leaving. Whatever drops the form (the back arrow, closing the window, another project
//   folder) first awaits confirmLeaving(): Save / Discard / Cancel when there are unsaved
//   changes; it answers whether to go on.
// - Design. The page runs its check on form()->allValues(); on error lines it calls
//   reportIncomplete(), which shows the first line as a brief message naming the field and its
//   language and answers the language to select (send ChangeLocalizationRequested with it).
// - Lists and notices. An empty list shows EmptyListHint pointing to its add button; a
//   document that could not be read shows DocumentNotReadNotice above the page.
// - Project folder. The application sends ProjectFolderChanged to every editor's state holder
//   when the folder changes; the holder empties itself, loads the new folder and gives a new
//   revision, so the page rebuilds by the rule above.
class EditorPage : public QWidget
{
    Q_OBJECT

public:
    explicit EditorPage(QWidget *parent = nullptr);

    // The form of the open document; nothing while none is open.
    FormModel *form() const { return m_form; }
    bool hasUnsavedChanges() const { return m_unsaved; }

    // Sends the form's current values to the state holder, valid or not.
    void save();
    // Asks Save / Discard / Cancel when there are unsaved changes and, on Save, saves and waits
    // for the state holder to take it. True when the author may leave the document.
    QCoro::Task<bool> confirmLeaving();
    // The same, page by page, for every editor of the window (closing it, another project
    // folder). True when all of them may be left.
    static QCoro::Task<bool> confirmLeavingAll(QWidget *anyWidgetInWindow);
    static bool hasUnsavedChangesIn(QWidget *anyWidgetInWindow);

signals:
    void unsavedChangesChanged(bool unsaved);

protected:
    // The rebuild rule. Answers true when the form was made anew (show the body anew then).
    bool followDocument(int revision, const FormFields &document, bool unsavedLanguages);
    // No document is open (a list is shown): the form goes, nothing is unsaved.
    void closeDocument();
    // The button that shows the unsaved mark (an icon and a tooltip; its text stays).
    void setSaveButton(QPushButton *button);
    // Shows the first error line of a completeness check as a brief message; answers the
    // language tag of its field, if the field is one of a language. fieldLabel gives the label
    // the author knows for a field's base name (empty for none).
    std::optional<QString>
    reportIncomplete(const QStringList &errorLines,
                     const std::function<QString(const QString &baseName)> &fieldLabel);
    // Sends the save event with the form's current values.
    virtual void sendSave(const FormFields &values) = 0;

    void changeEvent(QEvent *event) override;

private:
    void refreshUnsaved();

    QPointer<FormModel> m_form;
    int m_revision = -1;
    FormFields m_document;
    bool m_unsavedLanguages = false;
    bool m_unsaved = false;
    bool m_confirmSave = false;
    QPushButton *m_saveButton = nullptr;
};

// Equal form values, a missing value counting as an empty one.
bool sameFormValues(const FormFields &a, const FormFields &b);

} // namespace velko
