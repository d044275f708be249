#pragma once

#include "app/cards/cardgrid.h"
#include "editorpage.h"

#include <optional>
#include <variant>

class QHBoxLayout;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;

namespace velko {

class DocumentNotReadNotice;
class ListSearchField;
class LocalizationScaffold;

// What every editor page has around its form: the notice of a document that could not be read,
// the language bar with its Design and Save buttons (Ctrl+S saves), and for an editor of a list,
// the list of cards and the back arrow that asks before it goes back to it. The shell shows
// what its state holder's state gives as a View, by the rules of EditorPage; the page of one
// editor adds only its form body, what Design and Save send, and what it keeps beside the form.
// BlocEditor ties a shell to its state holder.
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
    };
    // A state that shows the list.
    struct ListView
    {
        QList<CardGrid::Card> cards;
        std::optional<QString> loadError;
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
    // The list and the back arrow; nothing for an editor without a list.
    CardGrid *list() const { return m_list; }
    // The search field above the list (Ctrl+F) that filters its cards; nothing without a list.
    ListSearchField *searchField() const { return m_search; }
    QToolButton *backButton() const { return m_back; }
    // A document is shown (always, for an editor without a list).
    bool showsDocument() const;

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

    virtual void sendOpen(int position) { Q_UNUSED(position) }
    virtual void sendCreate() { }
    virtual void sendSelectLanguage(const QString &tag) = 0;
    virtual void sendAddLanguage(const QString &tag) = 0;

    void sendSave(const FormFields &values) final;
    void changeEvent(QEvent *event) override;

private:
    // The list side: a header row above the cards.
    QWidget *makeListSide();
    void makeSearchRow();

    LocalizedText m_name;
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
    QStringList m_languages;
    std::optional<QString> m_selected;
    // A document was shown by the previous state.
    bool m_showedDocument = false;
};

} // namespace velko
