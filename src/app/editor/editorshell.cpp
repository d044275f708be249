#include "editorshell.h"

#include "app/root/appcontext.h"
#include "app/theme/assets.h"
#include "app/widgets/accessiblelabel.h"
#include "app/theme/theme.h"
#include "core/settings/settingsbloc.h"
#include "documentnotreadnotice.h"
#include "localizationscaffold.h"

#include <QAbstractScrollArea>
#include <QEvent>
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
        m_stack->addWidget(m_list);
        m_stack->addWidget(m_page);
        column->addWidget(m_stack, 1);
    } else {
        column->addWidget(m_page, 1);
    }

    auto *shortcut = new QShortcut(QKeySequence::Save, this);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, &EditorShell::save);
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
            m_stack->setCurrentWidget(m_list);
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
    // The form scrolls, and so takes the focus: a screen reader names it after the editor.
    if (QWidget *body = m_scaffold->body())
        AccessibleLabel::set(body, {m_name, nullptr, false});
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
