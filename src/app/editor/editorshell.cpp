#include "editorshell.h"

#include "app/root/appcontext.h"
#include "app/theme/assets.h"
#include "app/theme/theme.h"
#include "core/settings/settingsbloc.h"
#include "documenthistory.h"
#include "documentnotreadnotice.h"
#include "localizationscaffold.h"
#include "undocontrols.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QToolButton>
#include <QUndoGroup>
#include <QUndoStack>
#include <QVBoxLayout>

namespace velko {

EditorShell::EditorShell(const QString &objectName, LocalizedText name,
    const std::optional<ListKind> &list, QWidget *parent)
    : EditorPage(parent)
    , m_name(std::move(name))
    , m_page(new QWidget)
    , m_pageColumn(new QVBoxLayout(m_page))
    , m_loadError(new DocumentNotReadNotice)
    , m_design(new QPushButton(S().render()))
    , m_save(new QPushButton(S().save()))
{
    setObjectName(objectName);
    QList<QWidget *> leading;
    if (list) {
        m_list = new CardGrid(
            list->emptyHint, list->addLabel, [this](int position) { sendOpen(position); },
            [this] { sendCreate(); });
        m_list->setObjectName(list->objectName);
        m_back = new QToolButton;
        m_back->setObjectName(QStringLiteral("backButton"));
        m_back->setIcon(materialIcon(QStringLiteral("arrow-left"), Theme::onPrimary));
        m_back->setIconSize(QSize(28, 28));
        setBackButton(m_back);
        leading << m_back;
    }
    m_design->setObjectName(QStringLiteral("designButton"));
    m_save->setObjectName(QStringLiteral("saveButton"));
    connect(m_design, &QPushButton::clicked, this, [this] { design(); });
    connect(m_save, &QPushButton::clicked, this, &EditorShell::save);
    setSaveButton(m_save);

    // Undo and redo: the open document's history and the list's, under one pair of keys.
    {
        m_undoGroup = new QUndoGroup(this);
        m_listUndo = new QUndoStack(m_undoGroup);
        const auto same
            = [this](const std::any &a, const std::any &b) { return sameDocument(a, b); };
        m_history = new DocumentHistory(new QUndoStack(m_undoGroup),
            {[this] { return currentDocument(); },
                {[this](const std::any &document) { restoreDocument(document); }, same},
                [this](const std::any &a, const std::any &b) { return editName(a, b); }},
            this);
        m_undoGroup->setActiveStack(m_history->stack());
        // Undone back to the saved document, the unsaved mark goes.
        connect(m_history->stack(), &QUndoStack::indexChanged, this, [this] { refreshUnsaved(); });
        m_undoControls = new UndoControls(m_undoGroup, this);
        std::tie(m_undo, m_redo) = m_undoControls->makeButtons();
    }

    m_scaffold = new LocalizationScaffold(
        {}, nullptr,
        [this](int index) {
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
    column->addWidget(m_loadError);
    if (m_list) {
        m_stack = new QStackedWidget;
        auto *listSide = new QWidget;
        auto *listColumn = new QVBoxLayout(listSide);
        listColumn->setContentsMargins(0, 0, 0, 0);
        auto *header = new QHBoxLayout;
        header->addStretch(1);
        header->addWidget(makeUndoButtons());
        listColumn->addLayout(header);
        listColumn->addWidget(m_list, 1);
        m_stack->addWidget(listSide);
        m_stack->addWidget(m_page);
        column->addWidget(m_stack, 1);
    } else {
        column->addWidget(m_page, 1);
    }

    auto *shortcut = new QShortcut(QKeySequence::Save, this);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, &EditorShell::save);
}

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

bool EditorShell::sameDocument(const std::any &a, const std::any &b) const
{
    return !a.has_value() && !b.has_value();
}

LocalizedText EditorShell::editName(const std::any &, const std::any &) const
{
    return &S::editChange;
}

LocalizedText EditorShell::listEditName(
    qsizetype was, qsizetype is, LocalizedText added, LocalizedText deleted, LocalizedText moved)
{
    if (is == was)
        return moved;
    return is > was ? added : deleted;
}

void EditorShell::recordEdits(FormModel *form, const QString &prefix)
{
    connect(
        form, &FormModel::edited, this, [this, prefix](const QString &name, FormModel::Edit edit) {
            m_history->valueEdited(prefix + name, edit);
        });
}

void EditorShell::followHistory(bool rebuilt)
{
    if (!rebuilt) {
        m_history->documentChanged();
        return;
    }
    recordEdits(form());
    m_history->reset();
}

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
    return !m_stack || m_stack->currentWidget() == m_page;
}

QString EditorShell::projectFolder() const
{
    return AppContext::of(this).settingsBloc().state().assetsDirectory().value_or(QString());
}

void EditorShell::showView(const View &view)
{
    // Nothing done in one project folder can be undone in another.
    if (const QString folder = projectFolder(); folder != m_historyFolder) {
        m_historyFolder = folder;
        m_listUndo->clear();
    }
    if (const auto *list = std::get_if<ListView>(&view)) {
        m_languages.clear();
        m_selected.reset();
        m_showedDocument = false;
        closeDocument();
        documentClosed();
        m_history->reset();
        if (m_list) {
            m_list->setCards(list->cards);
            m_stack->setCurrentIndex(0);
            m_undoGroup->setActiveStack(m_listUndo);
        }
        m_loadError->setError(list->loadError);
        return;
    }
    const auto &document = std::get<DocumentView>(view);
    const bool languageChanged = !m_showedDocument || m_selected != document.selectedLanguage;
    m_languages = document.languages;
    m_selected = document.selectedLanguage;
    m_showedDocument = true;
    m_loadError->setError(document.loadError);
    const bool rebuilt
        = followDocument(document.revision, document.fields, document.unsavedLanguages);
    documentFollowed(rebuilt);
    followHistory(rebuilt);
    m_undoGroup->setActiveStack(m_history->stack());
    m_scaffold->setLanguages(m_languages, m_selected ? int(m_languages.indexOf(*m_selected)) : -1);
    if (rebuilt || languageChanged || !m_scaffold->body())
        showBody(m_selected);
    else
        refreshBody();
    if (m_stack)
        m_stack->setCurrentWidget(m_page);
}

void EditorShell::sendSave(const FormFields &values)
{
    if (showsDocument())
        saveDocument(values);
}

void EditorShell::reportProblems(const QStringList &problems, const FieldLabels &fieldLabels)
{
    const auto label = [&fieldLabels](const QString &baseName) {
        const S s;
        for (const auto &[name, text] : fieldLabels) {
            if (name == baseName)
                return text(s);
        }
        return QString();
    };
    const std::optional<QString> language = reportIncomplete(problems, label);
    if (language && language != m_selected)
        sendSelectLanguage(*language);
}

void EditorShell::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_design->setText(S().render());
        m_save->setText(S().save());
    }
    EditorPage::changeEvent(event);
}

} // namespace velko
