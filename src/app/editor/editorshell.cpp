#include "editorshell.h"

#include "app/root/appcontext.h"
#include "app/theme/assets.h"
#include "app/theme/theme.h"
#include "core/settings/settingsbloc.h"
#include "documentnotreadnotice.h"
#include "listsearchfield.h"
#include "localizationscaffold.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QToolButton>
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

    m_scaffold = new LocalizationScaffold(
        {}, nullptr,
        [this](int index) {
            if (index >= 0 && index < m_languages.size())
                sendSelectLanguage(m_languages.at(index));
        },
        [this](const QString &tag) { removeLanguage(tag); },
        [this](const QString &tag) { sendAddLanguage(tag); }, leading, {m_design, m_save});
    m_pageColumn->setContentsMargins(0, 0, 0, 0);
    m_pageColumn->addWidget(m_scaffold);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_loadError);
    if (m_list) {
        m_stack = new QStackedWidget;
        m_stack->addWidget(makeListSide());
        m_stack->addWidget(m_page);
        column->addWidget(m_stack, 1);
    } else {
        column->addWidget(m_page, 1);
    }

    auto *shortcut = new QShortcut(QKeySequence::Save, this);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, &EditorShell::save);
}

QWidget *EditorShell::makeListSide()
{
    m_listSide = new QWidget;
    auto *column = new QVBoxLayout(m_listSide);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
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
    connect(m_search, &QLineEdit::textChanged, m_list, &CardGrid::setFilter);
    // Ctrl+F while the list is shown: the shortcut's widget is visible only then.
    auto *find = new QShortcut(QKeySequence::Find, m_listSide);
    find->setContext(Qt::WindowShortcut);
    connect(find, &QShortcut::activated, m_search, [this] {
        m_search->setFocus(Qt::ShortcutFocusReason);
        m_search->selectAll();
    });
    // What is typed stays while items are opened and the list comes back, not into another
    // project.
    SettingsBloc &settings = AppContext::of(this).settingsBloc();
    connect(&settings, &SettingsBloc::stateChanged, m_search,
        [this, folder = settings.state().assetsDirectory()](const SettingsState &state) mutable {
            if (state.assetsDirectory() == folder)
                return;
            folder = state.assetsDirectory();
            m_search->clear();
        });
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
    if (const auto *list = std::get_if<ListView>(&view)) {
        m_languages.clear();
        m_selected.reset();
        m_showedDocument = false;
        closeDocument();
        documentClosed();
        if (m_list) {
            m_list->setCards(list->cards);
            m_stack->setCurrentWidget(m_listSide);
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
