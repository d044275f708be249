#pragma once

#include "app/cards/cardgrid.h"
#include "core/documents/excursionstepkind.h"
#include "editorpage.h"

#include <any>
#include <optional>
#include <variant>

class QAction;
class QHBoxLayout;
class QPushButton;
class QShortcut;
class QStackedWidget;
class QToolButton;
class QUndoGroup;
class QUndoStack;
class QVBoxLayout;

namespace velko {

class DocumentHistory;
class DocumentNotReadNotice;
class ListSearchField;
class LocalizationScaffold;
class UndoControls;

// What every editor page has around its form: the notice of a document that could not be read,
// the language bar with its Design and Save buttons (Ctrl+S saves, Ctrl+D designs), and for an
// editor of a list, the list of cards (Ctrl+N makes a new item, Ctrl+F finds) and the back arrow
// that asks before it goes back to it. The keys work wherever the focus is in the window, while
// the list or the document they act on is shown. Undo and redo (buttons beside Save and above
// the list, Ctrl+Z, Ctrl+Shift+Z, Ctrl+Y) work on the history of what is shown: the open
// document's (each edit of its forms and of what its state holder keeps beside them, made anew
// for every document opened or reloaded) or the list's. The shell shows
// what its state holder's state gives as a View, by the rules of EditorPage; the page of one
// editor adds only its form body, what Design and Save send, and what it keeps beside the form.
// BlocEditor ties a shell to its state holder.
//
// An item of a list is deleted or duplicated from its card (a menu, the context menu, Delete on
// the focused card) or, while open, from the "⋮" menu beside the back arrow. Deleting asks first,
// naming the excursion steps that go with an exhibit or route; both changes are commands on the
// list's undo stack.
class EditorShell : public EditorPage
{
    Q_OBJECT

public:
    // The list of an editor: its cards and its texts.
    struct ListKind
    {
        QString objectName;
        LocalizedText emptyHint;
        LocalizedText addLabel;
        // The question before an item is deleted, and the field that names an item.
        LocalizedText deleteQuestion;
        QString aliasField;
        // What excursion steps call the items, when they name them by position.
        std::optional<ExcursionStepKind> stepKind;
    };
    // A state that shows the list.
    struct ListView
    {
        QList<CardGrid::Card> cards;
        std::optional<QString> loadError;
        // The stored list is still being read.
        bool loading = false;
    };
    // A state with one document open.
    struct DocumentView
    {
        int revision = 0;
        FormFields fields;
        QStringList languages;
        std::optional<QString> selectedLanguage;
        bool unsavedLanguages = false;
        std::optional<QString> loadError;
    };
    using View = std::variant<ListView, DocumentView>;
    // The label the author knows for a field's base name, for the fields a check names.
    using FieldLabels = QList<std::pair<QString, LocalizedText>>;

    LocalizationScaffold *scaffold() const { return m_scaffold; }
    QPushButton *designButton() const { return m_design; }
    QPushButton *saveButton() const { return m_save; }
    // Ctrl+D on a shown document; Ctrl+N on the list (nothing for an editor without one).
    QShortcut *designShortcut() const { return m_designKeys; }
    QShortcut *createShortcut() const { return m_createKeys; }
    // The list and the back arrow; nothing for an editor without a list.
    CardGrid *list() const { return m_list; }
    // The search field above the list (Ctrl+F) that filters its cards; nothing without a list.
    ListSearchField *searchField() const { return m_search; }
    QToolButton *backButton() const { return m_back; }
    // The open item's menu (Duplicate, Delete); nothing for an editor without a list.
    QToolButton *itemMenuButton() const { return m_itemMenu; }

    // Asks before the item at the position is deleted, naming the excursion steps that go with
    // it; deletes it once the author confirms.
    void askToDelete(int position);
    // Appends a copy of the item at the position. From the open item, its unsaved work is asked
    // about first, and the copy opens.
    QCoro::Task<> duplicateItem(int position);
    // A document is shown (always, for an editor without a list).
    bool showsDocument() const;

    // The open document's history and the list's, in one group whose active stack is the one
    // of what is shown, so that one pair of keys and buttons serves both.
    QUndoStack *documentUndoStack() const;
    QUndoStack *listUndoStack() const;
    QUndoGroup *undoGroup() const { return m_undoGroup; }
    UndoControls *undoControls() const { return m_undoControls; }
    // The undo and redo buttons of the document's bar.
    QToolButton *undoButton() const { return m_undo; }
    QToolButton *redoButton() const { return m_redo; }

    ~EditorShell() override;

    QString unsavedWorkName() const override { return m_name(S()); }

    // Shows the document in the preview when its values are complete; otherwise names the
    // first missing field and shows its language.
    virtual void design() = 0;

protected:
    // An editor of a list when list is given; name is the editor's, as its tab shows it.
    EditorShell(const QString &objectName, LocalizedText name, const std::optional<ListKind> &list,
        QWidget *parent);

    void showView(const View &view);
    // The selected language of the shown document, if any.
    const std::optional<QString> &selectedLanguage() const { return m_selected; }
    QString projectFolder() const;
    // The document's page holds this in place of the bare language bar (a wrapper of it).
    void setPageBody(QWidget *body);
    // reportIncomplete, then selects the language of the first problem when it is another.
    void reportProblems(const QStringList &problems, const FieldLabels &fieldLabels);

    // The form body for the language, made anew.
    virtual void showBody(const std::optional<QString> &language) = 0;
    // The body stays; what it shows beside the form follows the state.
    virtual void refreshBody() { }
    // The document's form was followed (rebuilt when rebuilt), before its languages are shown.
    virtual void documentFollowed(bool rebuilt) { Q_UNUSED(rebuilt) }
    // The list is shown; the document is closed.
    virtual void documentClosed() { }
    // Sends the save event of a shown document.
    virtual void saveDocument(const FormFields &values) = 0;

    // The open document as it stands, for its history: what the state holder keeps of it with
    // the forms' current values; nothing while none is open. BlocEditor gives them for a
    // document of a form and languages; a page with more beside its form adds to them.
    virtual std::any currentDocument() const { return {}; }
    virtual bool sameDocument(const std::any &a, const std::any &b) const;
    // Puts an earlier document back: the forms in place, the rest through the state holder.
    virtual void restoreDocument(const std::any &document) { Q_UNUSED(document) }
    // The name of the step from one document to the other ("add language").
    virtual LocalizedText editName(const std::any &before, const std::any &after) const;
    // The name of the step that took a list (modules, steps) from one length to another: an
    // addition, a deletion, else a move.
    static LocalizedText listEditName(qsizetype was, qsizetype is, LocalizedText added,
        LocalizedText deleted, LocalizedText moved);
    // The author's edits of the form go into the history; prefix tells its fields from those of
    // the document's other forms.
    void recordEdits(FormModel *form, const QString &prefix = {});
    void unsavedRefreshed(bool unsaved) override;

    virtual void sendOpen(int position) { Q_UNUSED(position) }
    // The open item's position in the list.
    virtual std::optional<int> openPosition() const { return std::nullopt; }
    // The item's name as its card shows it.
    virtual QString itemName(int position) const { return QString::number(position); }
    // Push the commands that delete and duplicate the item (openCopy: then open the copy).
    virtual void pushDelete(int position) { Q_UNUSED(position) }
    virtual void pushDuplicate(int position, bool openCopy)
    {
        Q_UNUSED(position)
        Q_UNUSED(openCopy)
    }
    // What the list's kind says about its items.
    const std::optional<ListKind> &listKind() const { return m_listKind; }
    // A control of the editor's own in the list's header row, beside the search field.
    void addListHeaderControl(QWidget *control);
    virtual void sendCreate() { }
    virtual void sendSelectLanguage(const QString &tag) = 0;
    virtual void sendAddLanguage(const QString &tag) = 0;

    void sendSave(const FormFields &values) final;
    void changeEvent(QEvent *event) override;

private:
    void retranslateItemMenu();
    // The editor's keys, and the tooltips that name them.
    void installShortcuts();
    void showShortcutHints();
    // The list side: a header row above the cards.
    QWidget *makeListSide();
    void makeSearchRow();
    // The undo and redo buttons of the list's header row.
    QWidget *makeUndoButtons();
    void followHistory(bool rebuilt);

    LocalizedText m_name;
    std::optional<ListKind> m_listKind;
    QToolButton *m_itemMenu = nullptr;
    QAction *m_duplicateAction = nullptr;
    QAction *m_deleteAction = nullptr;
    QStackedWidget *m_stack = nullptr;
    CardGrid *m_list = nullptr;
    QWidget *m_listSide = nullptr;
    QHBoxLayout *m_listHeader = nullptr;
    ListSearchField *m_search = nullptr;
    QWidget *m_page;
    QVBoxLayout *m_pageColumn;
    LocalizationScaffold *m_scaffold;
    DocumentNotReadNotice *m_loadError;
    QToolButton *m_back = nullptr;
    QPushButton *m_design;
    QPushButton *m_save;
    QShortcut *m_designKeys = nullptr;
    QShortcut *m_createKeys = nullptr;
    QStringList m_languages;
    std::optional<QString> m_selected;
    // A document was shown by the previous state.
    bool m_showedDocument = false;
    QUndoGroup *m_undoGroup = nullptr;
    QUndoStack *m_listUndo = nullptr;
    DocumentHistory *m_history = nullptr;
    UndoControls *m_undoControls = nullptr;
    QToolButton *m_undo = nullptr;
    QToolButton *m_redo = nullptr;
    // The project folder the histories belong to.
    QString m_historyFolder;
};

} // namespace velko
