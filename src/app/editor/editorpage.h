#pragma once

#include "core/form/formmodel.h"
#include "core/models/formfields.h"
#include "unsavedwork.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractButton;
class QPushButton;

namespace velko {

// The base of every editor page (museum, routes, exhibits, excursions). An editor page follows
// one pattern, which EditorShell and BlocEditor give every editor once:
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
//   frame). A save ends in a brief "Saved" once the state shows the document saved and its
//   file is written. Writes happen on the writer's thread, after the state shows the document
//   saved: when a write of the editor's file fails (followWrite), the mark comes back, even
//   while the list is shown, and stays until a later write of that file succeeds or the
//   author discards; saving then writes again.
// - Leaving. Whatever drops the form first awaits confirmLeaving(): Save / Discard / Cancel
//   when there are unsaved changes; it answers whether to go on. The back arrow is given with
//   setBackButton and leaves through goToList() (sendGoToList); closing the window and another
//   project folder ask once for every editor of the window (confirmLeavingAll), naming each.
// - Design. The page runs its check on form()->allValues(); on error lines it calls
//   reportIncomplete(), which shows the first line as a brief message naming the field and its
//   language and answers the language to select (send ChangeLocalizationRequested with it).
// - Lists and notices. An empty list shows EmptyListHint pointing to its add button; a
//   document that could not be read shows DocumentNotReadNotice above the page.
// - Project folder. The application sends ProjectFolderChanged to every editor's state holder
//   when the folder changes; the holder empties itself, loads the new folder and gives a new
//   revision, so the page rebuilds by the rule above.
class EditorPage : public QWidget, public UnsavedWork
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
    // The back arrow: asks, then goes back to the list.
    QCoro::Task<> goToList();
    // The same question once for every editor of the window with unsaved work (closing it,
    // another project folder), naming each: Save saves them all, Discard drops them all,
    // Cancel changes nothing. True when all of them may be left.
    static QCoro::Task<bool> confirmLeavingAll(QWidget *anyWidgetInWindow);
    // The question for the works given; with one work alone, that work's own question. Works
    // that need to ask while saving are saved first, so cancelling there saves nothing.
    static QCoro::Task<bool> confirmLeaving(
        QList<UnsavedWork *> works, QWidget *anyWidgetInWindow, bool nameThem);
    static bool hasUnsavedChangesIn(QWidget *anyWidgetInWindow);
    // Every work of the window that is not saved, in the order of the window's tabs.
    static QList<UnsavedWork *> unsavedWorkIn(QWidget *anyWidgetInWindow);

    // Some text of the language is filled in the open document.
    bool hasTextsIn(const QString &tag) const;

    bool hasUnsavedWork() const override { return hasUnsavedChanges(); }
    QCoro::Task<bool> saveWork() override;
    // What the editor holds stays as it is; only the mark of a failed write goes.
    void discardWork() override;

signals:
    void unsavedChangesChanged(bool unsaved);

protected:
    // The rebuild rule. Answers true when the form was made anew (show the body anew then).
    bool followDocument(int revision, const FormFields &document, bool unsavedLanguages);
    // No document is open (a list is shown): the form goes, nothing is unsaved.
    void closeDocument();
    // The button that shows the unsaved mark (an icon and a tooltip; its text stays). Its
    // tooltip names the keys that save.
    void setSaveButton(QPushButton *button);
    // The back arrow of a page with a list: it leaves through goToList().
    void setBackButton(QAbstractButton *button);
    // Sends the event that shows the list (the form goes with it).
    virtual void sendGoToList() { }
    // Shows the first error line of a completeness check as a brief message; answers the
    // language tag of its field, if the field is one of a language. fieldLabel gives the label
    // the author knows for a field's base name (empty for none).
    std::optional<QString> reportIncomplete(const QStringList &errorLines,
        const std::function<QString(const QString &baseName)> &fieldLabel);
    // Sends the save event with the form's current values.
    virtual void sendSave(const FormFields &values) = 0;
    // The file the editor's documents are written to; empty while there is none.
    virtual QString documentPath() const { return {}; }
    // Sends the event that writes the editor's documents again while none is open.
    virtual void sendRewrite() { }
    // A write of the path ended (DocumentWriter::writeFinished); one of the editor's file
    // decides whether what the editor holds is on disk.
    void followWrite(const QString &path, bool written);
    // The language bar's removal: a language with filled texts goes only once the author says
    // so, asked by its name (sendRemoveLanguage).
    void removeLanguage(const QString &tag);
    virtual void sendRemoveLanguage(const QString &tag) = 0;
    // Texts the page keeps beside its form (an exhibit's modules).
    virtual bool hasOtherTextsIn(const QString &) const { return false; }
    // Edits the page keeps beside its form (an exhibit's module forms) that are not saved yet.
    virtual bool hasOtherUnsavedChanges() const { return false; }
    // Looks at the unsaved changes again; a page calls it when its other edits change.
    void refreshUnsaved();
    // The unsaved changes were looked at again (whether or not they changed).
    virtual void unsavedRefreshed(bool unsaved) { Q_UNUSED(unsaved) }

    void changeEvent(QEvent *event) override;

private:
    QString saveToolTip() const;
    // "Saved" waits for the write of the path.
    void awaitWrite(const QString &path);

    QPointer<FormModel> m_form;
    int m_revision = -1;
    FormFields m_document;
    bool m_unsavedLanguages = false;
    bool m_unsaved = false;
    bool m_confirmSave = false;
    // The file of a save taken: "Saved" shows once it is written.
    QString m_awaitedWrite;
    // The brief message shown when the write began, to tell a report of the write from it.
    QString m_messageBeforeWrite;
    // Counts the ends of writes of the editor's file, so that a save knows when its own ended.
    int m_writesEnded = 0;
    // The editor's file whose last write failed: what the editor holds is not on disk.
    QString m_unwrittenPath;
    QPushButton *m_saveButton = nullptr;
};

// Equal form values, a missing value counting as an empty one.
bool sameFormValues(const FormFields &a, const FormFields &b);
// A text of the language (a field "<base name> <tag>") is filled, spaces apart.
bool hasTextsOfLanguage(const FormFields &fields, const QString &tag);

} // namespace velko
