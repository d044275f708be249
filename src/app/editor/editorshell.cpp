/*
 * Builds the frame around an editor's form: a notice for a document that could not be read, the
 * language bar with Design, undo, redo and Save, and, when a list kind is given, a stacked widget
 * that switches between a card list and the document page. showView takes each state as a ListView
 * or DocumentView. It switches the stack, resets or follows the document history, and makes the
 * list's or the document's undo stack the group's active one. Subclasses supply the form body and
 * the events through the virtual hooks wired here into the cards, scaffold, history and item menu.
 * The list side must exist before its undo buttons are added, and the shortcuts need both the page
 * and the list.
 */
#include "editorshell.h"

#include "app/root/appcontext.h"
#include "core/editor/projectlistedit.h"
#include "core/excursion/excursionbloc.h"
#include "core/models/fieldnames.h"
#include "deleteconfirmationdialog.h"
#include "app/theme/assets.h"
#include "app/widgets/accessiblelabel.h"
#include "app/theme/theme.h"
#include "app/widgets/shortcutpriority.h"
#include "core/settings/settingsbloc.h"
#include "core/store/documentwriter.h"
#include "documenthistory.h"
#include "documentnotreadnotice.h"
#include "listsearchfield.h"
#include "localizationscaffold.h"
#include "undocontrols.h"

#include <QAction>
#include <QAbstractScrollArea>
#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QToolButton>
#include <QUndoGroup>
#include <QUndoStack>
#include <QVBoxLayout>

namespace velko {

// The widgets made in the initializers have no parent yet; each gets one when a layout below takes
// it.
EditorShell::EditorShell(const QString &objectName, LocalizedText name,
    const std::optional<ListKind> &list, QWidget *parent)
    : EditorPage(parent)
    , m_name(std::move(name))
    , m_listKind(list)
    , m_page(new QWidget)
    , m_pageColumn(new QVBoxLayout(m_page))
    , m_loadError(new DocumentNotReadNotice)
    , m_design(new QPushButton(S().render()))
    , m_save(new QPushButton(S().save()))
{
    setObjectName(objectName);
    QList<QWidget *> leading;
    // Only with a list kind do the card grid, back arrow and item menu exist; without one these
    // pointers stay null, and later code tests m_list, m_stack or m_itemMenu for that.
    if (list) {
        m_list = new CardGrid(
            list->emptyHint, list->addLabel, [this](int position) { sendOpen(position); },
            [this] { sendCreate(); });
        m_list->setObjectName(list->objectName);
        // The cards scroll, and so take the focus: a screen reader names them after the editor.
        for (QAbstractScrollArea *area : m_list->findChildren<QAbstractScrollArea *>())
            AccessibleLabel::set(area, {m_name, nullptr, false});
        m_back = new QToolButton;
        m_back->setObjectName(QStringLiteral("backButton"));
        m_back->setIcon(materialIcon(QStringLiteral("arrow-left"), Theme::onPrimary));
        m_back->setIconSize(QSize(28, 28));
        AccessibleLabel::set(m_back, {&S::back});
        setBackButton(m_back);
        leading << m_back;

        // A card's own Delete and Duplicate call the same methods as the open item's menu below,
        // with the card's position.
        m_list->setItemActions([this](int position) { askToDelete(position); },
            [this](int position) { duplicateItem(position); });
        m_itemMenu = new QToolButton;
        m_itemMenu->setObjectName(QStringLiteral("itemMenuButton"));
        m_itemMenu->setText(QStringLiteral("\u22EE"));
        m_itemMenu->setPopupMode(QToolButton::InstantPopup);
        m_itemMenu->setStyleSheet(QStringLiteral("QToolButton { color: white; font-size: 22px; }"
                                                 "QToolButton::menu-indicator { image: none; }"));
        auto *menu = new QMenu(m_itemMenu);
        // Acts on the open item; openPosition gives nothing by default, and then the action does
        // nothing.
        m_duplicateAction = menu->addAction(QString(), this, [this] {
            if (const auto position = openPosition())
                duplicateItem(*position);
        });
        m_duplicateAction->setObjectName(QStringLiteral("duplicateAction"));
        m_deleteAction = menu->addAction(QString(), this, [this] {
            if (const auto position = openPosition())
                askToDelete(*position);
        });
        m_deleteAction->setObjectName(QStringLiteral("deleteAction"));
        m_itemMenu->setMenu(menu);
        leading << m_itemMenu;
        // Texts are set here and again on every LanguageChange.
        retranslateItemMenu();
        // The excursion editor starts reading its excursions now, so the question before a
        // delete can name their steps, and it holds them before any delete renumbers the file.
        if (list->stepKind)
            AppContext::of(parent).excursionBloc();
    }
    m_design->setObjectName(QStringLiteral("designButton"));
    m_save->setObjectName(QStringLiteral("saveButton"));
    connect(m_design, &QPushButton::clicked, this, [this] { design(); });
    connect(m_save, &QPushButton::clicked, this, &EditorShell::save);
    setSaveButton(m_save);
    // Saves are written after the state shows them; a failed write brings the mark back.
    connect(&AppContext::of(parent).documentWriter(), &DocumentWriter::writeFinished, this,
        &EditorShell::followWrite);

    // Undo and redo: the open document's history and the list's, under one pair of keys.
    {
        m_undoGroup = new QUndoGroup(this);
        m_listUndo = new QUndoStack(m_undoGroup);
        // The sameness test serves the restore step, so that the history can tell whether a
        // document put back differs from the one shown.
        const auto same
            = [this](const std::any &a, const std::any &b) { return sameDocument(a, b); };
        // Every callback goes through a virtual, so a subclass's override is the one called once
        // construction is over.
        m_history = new DocumentHistory(new QUndoStack(m_undoGroup),
            {[this] { return currentDocument(); },
                {[this](const std::any &document) { restoreDocument(document); }, same},
                [this](const std::any &a, const std::any &b) { return editName(a, b); }},
            this);
        // The document's stack is active first; showView makes the list's active while the list is
        // shown.
        m_undoGroup->setActiveStack(m_history->stack());
        // Undone back to the saved document, the unsaved mark goes.
        connect(m_history->stack(), &QUndoStack::indexChanged, this, [this] { refreshUnsaved(); });
        m_undoControls = new UndoControls(m_undoGroup, this);
        // This pair sits on the document bar; makeUndoButtons makes a second pair from the same
        // controls for the list's header.
        std::tie(m_undo, m_redo) = m_undoControls->makeButtons();
    }

    m_scaffold = new LocalizationScaffold(
        {}, nullptr,
        [this](int index) {
            // The index is mapped back to a tag; an index outside m_languages, such as -1 for no
            // selection, sends nothing.
            if (index >= 0 && index < m_languages.size())
                sendSelectLanguage(m_languages.at(index));
        },
        [this](const QString &tag) { removeLanguage(tag); },
        [this](const QString &tag) { sendAddLanguage(tag); }, leading,
        {m_design, m_undo, m_redo, m_save});
    m_pageColumn->setContentsMargins(0, 0, 0, 0);
    m_pageColumn->addWidget(m_scaffold);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // Above both the list and the page, so a load error shows on either side.
    column->addWidget(m_loadError);
    if (m_list) {
        // makeListSide runs first because it creates m_listHeader, which the undo buttons go into.
        m_stack = new QStackedWidget;
        m_stack->addWidget(makeListSide());
        m_listHeader->addWidget(makeUndoButtons());
        m_stack->addWidget(m_page);
        column->addWidget(m_stack, 1);
    } else {
        column->addWidget(m_page, 1);
    }

    // Last, because the shortcuts hang on m_page and m_list and the hints need the finished
    // buttons.
    installShortcuts();
}

void EditorShell::installShortcuts()
{
    // Window-wide, so a key works even where nothing in the editor has the focus (after a
    // dialog, or a click on the preview). Each belongs to the part it acts on: it answers only
    // while that part is shown, and a hidden tab's editor never answers.
    auto *saveKeys = new QShortcut(QKeySequence::Save, m_page);
    saveKeys->setContext(Qt::WindowShortcut);
    connect(saveKeys, &QShortcut::activated, this, &EditorShell::save);
    // Parented to the page, so it is live only while the page is visible; the lambda checks
    // showsDocument as well.
    m_designKeys = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), m_page);
    m_designKeys->setContext(Qt::WindowShortcut);
    // A line edit keeps Ctrl+D for itself on X11.
    ShortcutPriority::give(m_designKeys);
    connect(m_designKeys, &QShortcut::activated, this, [this] {
        if (showsDocument())
            design();
    });
    if (m_list) {
        // Parented to the list and only acting while no document is shown, so Ctrl+N never makes
        // an item from an open document.
        m_createKeys = new QShortcut(QKeySequence::New, m_list);
        m_createKeys->setContext(Qt::WindowShortcut);
        connect(m_createKeys, &QShortcut::activated, this, [this] {
            if (!showsDocument())
                sendCreate();
        });
    }
    showShortcutHints();
}

// Run again on each language change, so the tooltip texts follow the language as well as the keys.
void EditorShell::showShortcutHints()
{
    // NativeText gives the keys as the platform shows them, Cmd rather than Ctrl on macOS.
    const S s;
    m_design->setToolTip(s.designShortcut(m_designKeys->key().toString(QKeySequence::NativeText)));
    if (m_createKeys) {
        m_list->createButton()->setToolTip(
            s.createShortcut(m_createKeys->key().toString(QKeySequence::NativeText)));
    }
}

void EditorShell::askToDelete(int position)
{
    // Without a list there is nothing to delete.
    if (!m_listKind)
        return;
    // The steps as the excursion editor holds them, its open excursion's unsaved ones included.
    QList<std::pair<int, QString>> steps;
    // Only for items that excursion steps name by position, such as exhibits or routes.
    if (m_listKind->stepKind) {
        const ProjectListEdit::Excursions excursions
            = AppContext::of(this).excursionBloc().heldExcursions();
        const auto places
            = ProjectListEdit::stepsNaming(excursions, *m_listKind->stepKind, position);
        for (const ProjectListEdit::StepPlace &place : places) {
            const FormFields &fields = excursions.at(place.excursion).formFields();
            // Steps are shown counting from one (step 0 becomes 1); the excursion is named by its
            // alias when that field is non-empty, else by its index.
            steps.append({place.step + 1,
                fields.containsNonEmpty(fieldnames::kExcursionAlias)
                    ? fields.value(fieldnames::kExcursionAlias).toText()
                    : QString::number(place.excursion)});
        }
    }
    // The question is kept as a function of the strings, so its text is made in the language
    // current when the dialog shows it. With two steps it is the base question, a blank line, the
    // line about removed steps, then one line per step.
    const LocalizedText question = [base = m_listKind->deleteQuestion, steps](const S &s) {
        QString text = base(s);
        if (!steps.isEmpty())
            text += QStringLiteral("\n\n") + s.deleteRemovesSteps();
        for (const auto &[step, excursion] : steps)
            text += u'\n' + s.stepOfExcursion(step, excursion);
        return text;
    };
    // The dialog may confirm after the shell is gone; the guard then skips the delete.
    const QPointer<EditorShell> self(this);
    auto *dialog = new DeleteConfirmationDialog(
        [self, position] {
            if (self)
                self->pushDelete(position);
        },
        question, this);
    // open does not block: the delete is pushed only from the callback once the author confirms.
    dialog->open();
}

QCoro::Task<> EditorShell::duplicateItem(int position)
{
    // The shell may be destroyed while the author is asked, so self is checked after the await.
    const QPointer<EditorShell> self(this);
    const bool fromDocument = showsDocument();
    // From the list the copy is pushed at once; only from an open document is leaving asked about
    // first.
    if (fromDocument) {
        // The copy is made of the item as saved.
        QCoro::Task<bool> asking = confirmLeaving();
        const bool leave = co_await asking;
        if (!self || !leave)
            co_return;
    }
    // fromDocument is passed as openCopy: the copy opens only when it was made from the open item.
    pushDuplicate(position, fromDocument);
}

void EditorShell::retranslateItemMenu()
{
    // Editors without a list have no item menu.
    if (!m_itemMenu)
        return;
    const S s;
    m_duplicateAction->setText(s.duplicate());
    m_deleteAction->setText(s.delete_());
    m_itemMenu->setToolTip(s.moreActions());
    m_itemMenu->setAccessibleName(s.moreActions());
}

QWidget *EditorShell::makeListSide()
{
    m_listSide = new QWidget;
    auto *column = new QVBoxLayout(m_listSide);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The row ends up as the search field, a stretch, then the undo buttons the constructor
    // appends, so those sit at the right.
    m_listHeader = new QHBoxLayout;
    m_listHeader->setContentsMargins(20, 12, 20, 0);
    column->addLayout(m_listHeader);
    column->addWidget(m_list, 1);
    makeSearchRow();
    return m_listSide;
}

void EditorShell::makeSearchRow()
{
    m_search = new ListSearchField;
    m_listHeader->addWidget(m_search);
    m_listHeader->addStretch(1);
    // The cards are filtered on every keystroke.
    connect(m_search, &QLineEdit::textChanged, m_list, &CardGrid::setFilter);
    // Ctrl+F while the list is shown: the shortcut's widget is visible only then.
    auto *find = new QShortcut(QKeySequence::Find, m_listSide);
    find->setContext(Qt::WindowShortcut);
    // With m_search as context, the shortcut stops calling once the field is gone.
    connect(find, &QShortcut::activated, m_search, [this] {
        m_search->setFocus(Qt::ShortcutFocusReason);
        m_search->selectAll();
    });
    // What is typed stays while items are opened and the list comes back, not into another
    // project.
    SettingsBloc &settings = AppContext::of(this).settingsBloc();
    // The folder is captured when connecting and updated in place; other settings changes leave
    // the text alone, and only a change of folder, to or from none included, clears it.
    connect(&settings, &SettingsBloc::stateChanged, m_search,
        [this, folder = settings.state().assetsDirectory()](const SettingsState &state) mutable {
            if (state.assetsDirectory() == folder)
                return;
            folder = state.assetsDirectory();
            m_search->clear();
        });
}

void EditorShell::addListHeaderControl(QWidget *control)
{
    // Each control goes directly after the search field, before the stretch: adding A and then B
    // gives search, B, A.
    if (m_listHeader)
        m_listHeader->insertWidget(m_listHeader->indexOf(m_search) + 1, control);
}

// The group, and with it both stacks, outlives this body; the disconnect keeps any indexChanged
// the stack emits meanwhile from reaching refreshUnsaved on a half-destroyed shell.
EditorShell::~EditorShell()
{
    // The histories go with their group, after the page: nothing of the page may follow them.
    disconnect(m_history->stack(), nullptr, this, nullptr);
}

QWidget *EditorShell::makeUndoButtons()
{
    auto *buttons = new QWidget;
    buttons->setObjectName(QStringLiteral("listUndoButtons"));
    auto *row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    // Object names tell this pair apart from the document bar's.
    const auto [undo, redo] = m_undoControls->makeButtons();
    undo->setObjectName(QStringLiteral("listUndoButton"));
    redo->setObjectName(QStringLiteral("listRedoButton"));
    row->addWidget(undo);
    row->addWidget(redo);
    return buttons;
}

QUndoStack *EditorShell::documentUndoStack() const
{
    return m_history->stack();
}

QUndoStack *EditorShell::listUndoStack() const
{
    return m_listUndo;
}

// By default only two empty snapshots count as the same; with the default currentDocument, which
// always gives nothing, every snapshot does.
bool EditorShell::sameDocument(const std::any &a, const std::any &b) const
{
    return !a.has_value() && !b.has_value();
}

LocalizedText EditorShell::editName(const std::any &, const std::any &) const
{
    // The default names every step alike; subclasses name theirs by what changed.
    return &S::editChange;
}

LocalizedText EditorShell::listEditName(
    qsizetype was, qsizetype is, LocalizedText added, LocalizedText deleted, LocalizedText moved)
{
    // From 3 to 4 items is an addition, from 4 to 3 a deletion, from 3 to 3 a move.
    if (is == was)
        return moved;
    return is > was ? added : deleted;
}

void EditorShell::recordEdits(FormModel *form, const QString &prefix)
{
    // With prefix "a/", an edit of the field "title" is recorded as "a/title".
    connect(
        form, &FormModel::edited, this, [this, prefix](const QString &name, FormModel::Edit edit) {
            m_history->valueEdited(prefix + name, edit);
        });
}

void EditorShell::followHistory(bool rebuilt)
{
    // The same form is still shown, so the history only notes the document's change.
    if (!rebuilt) {
        m_history->documentChanged();
        return;
    }
    // A rebuilt form is a new object: its edits are connected anew, and the history starts over
    // from the rebuilt document.
    recordEdits(form());
    m_history->reset();
}

// Leaves the stack alone while nothing is open or undo is still restoring; otherwise, back at the
// saved document, the stack is marked clean unless it already is.
void EditorShell::unsavedRefreshed(bool unsaved)
{
    // However the author came back to the saved document (undo, a save, typing it back), the
    // history is clean there; while undo is putting a document back its index is not yet set.
    if (!m_history || unsaved || !form() || m_history->isRestoring())
        return;
    if (!m_history->stack()->isClean())
        m_history->stack()->setClean();
}

void EditorShell::setPageBody(QWidget *body)
{
    m_pageColumn->addWidget(body);
}

bool EditorShell::showsDocument() const
{
    // No stack means no list, so the document is always shown.
    return !m_stack || m_stack->currentWidget() == m_page;
}

QString EditorShell::projectFolder() const
{
    // An empty string when no project folder is set.
    return AppContext::of(this).settingsBloc().state().assetsDirectory().value_or(QString());
}

void EditorShell::showView(const View &view)
{
    // Nothing done in one project folder can be undone in another.
    if (const QString folder = projectFolder(); folder != m_historyFolder) {
        m_historyFolder = folder;
        // Only the list's history is cleared here; the document's is reset whenever the list is
        // shown or a form is rebuilt.
        m_listUndo->clear();
    }
    if (const auto *list = std::get_if<ListView>(&view)) {
        // The language state is dropped, so the next document shown counts as a change of
        // language.
        m_languages.clear();
        m_selected.reset();
        m_showedDocument = false;
        // The document is closed first, then the subclass hook runs, then its history is cleared.
        closeDocument();
        documentClosed();
        m_history->reset();
        // Without a list, a list state only closes the document and shows its load error.
        if (m_list) {
            m_list->setLoading(list->loading);
            m_list->setCards(list->cards);
            m_stack->setCurrentWidget(m_listSide);
            m_undoGroup->setActiveStack(m_listUndo);
        }
        m_loadError->setError(list->loadError);
        return;
    }
    const auto &document = std::get<DocumentView>(view);
    // True for the first document after the list, or when the selected language differs.
    const bool languageChanged = !m_showedDocument || m_selected != document.selectedLanguage;
    m_languages = document.languages;
    m_selected = document.selectedLanguage;
    m_showedDocument = true;
    m_loadError->setError(document.loadError);
    // followDocument tells whether the form was rebuilt; the hook and the history both follow that
    // answer.
    const bool rebuilt
        = followDocument(document.revision, document.fields, document.unsavedLanguages);
    documentFollowed(rebuilt);
    followHistory(rebuilt);
    m_undoGroup->setActiveStack(m_history->stack());
    // -1 marks no selected language.
    m_scaffold->setLanguages(m_languages, m_selected ? int(m_languages.indexOf(*m_selected)) : -1);
    // A new body is made when the form was rebuilt, the language changed or none exists yet;
    // otherwise the existing body is refreshed in place.
    if (rebuilt || languageChanged || !m_scaffold->body())
        showBody(m_selected);
    else
        refreshBody();
    // The form scrolls, and so takes the focus: a screen reader names it after the editor.
    if (QWidget *body = m_scaffold->body())
        AccessibleLabel::set(body, {m_name, nullptr, false});
    if (m_stack)
        m_stack->setCurrentWidget(m_page);
}

void EditorShell::sendSave(const FormFields &values)
{
    // A save that arrives while the list is shown is dropped.
    if (showsDocument())
        saveDocument(values);
}

void EditorShell::reportProblems(const QStringList &problems, const FieldLabels &fieldLabels)
{
    // The first matching base name wins; a name with no label gives an empty string.
    const auto label = [&fieldLabels](const QString &baseName) {
        const S s;
        for (const auto &[name, text] : fieldLabels) {
            if (name == baseName)
                return text(s);
        }
        return QString();
    };
    const std::optional<QString> language = reportIncomplete(problems, label);
    // The language is switched only when reportIncomplete names one other than the selected.
    if (language && language != m_selected)
        sendSelectLanguage(*language);
}

void EditorShell::changeEvent(QEvent *event)
{
    // Redoes the texts the constructor set, then passes the event on.
    if (event->type() == QEvent::LanguageChange) {
        m_design->setText(S().render());
        m_save->setText(S().save());
        retranslateItemMenu();
        showShortcutHints();
    }
    EditorPage::changeEvent(event);
}

} // namespace velko
