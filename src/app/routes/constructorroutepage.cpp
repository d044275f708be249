#include "constructorroutepage.h"

#include "app/theme/assets.h"
#include "app/editor/documentnotreadnotice.h"
#include "app/editor/localizationscaffold.h"
#include "core/form/formmodel.h"
#include "core/models/fieldnames.h"
#include "core/renderer/rendererbloc.h"
#include "app/root/appcontext.h"
#include "app/cards/cardgrid.h"
#include "routeform.h"
#include "core/routes/routebloc.h"
#include "core/routes/routevalidation.h"
#include "core/settings/settingsbloc.h"
#include "app/theme/theme.h"

#include <QEvent>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace velko {

ConstructorRoutePage::ConstructorRoutePage(QWidget *parent)
    : EditorPage(parent)
    , m_bloc(AppContext::of(parent).routeBloc())
    , m_stack(new QStackedWidget)
    , m_page(new QWidget)
    , m_loadError(new DocumentNotReadNotice)
    , m_back(new QToolButton)
    , m_design(new QPushButton(S().render()))
    , m_save(new QPushButton(S().save()))
    , m_state(m_bloc.state())
{
    setObjectName(QStringLiteral("constructorRoutePage"));
    m_list = new CardGrid(
        &S::noRoutesYet, &S::addRoute,
        [this](int position) { m_bloc.add(OpenRouteRequested{position}); },
        [this] { m_bloc.add(NewRouteRequested{}); });
    m_list->setObjectName(QStringLiteral("routeList"));
    m_back->setObjectName(QStringLiteral("backButton"));
    m_back->setIcon(materialIcon(QStringLiteral("arrow-left"), Theme::onPrimary));
    m_back->setIconSize(QSize(28, 28));
    m_design->setObjectName(QStringLiteral("designButton"));
    m_save->setObjectName(QStringLiteral("saveButton"));
    setBackButton(m_back);
    connect(m_design, &QPushButton::clicked, this, &ConstructorRoutePage::design);
    connect(m_save, &QPushButton::clicked, this, &ConstructorRoutePage::save);
    setSaveButton(m_save);

    m_scaffold = new LocalizationScaffold(
        {}, nullptr,
        [this](int index) {
            if (const auto *page = std::get_if<RoutePageState>(&m_state)) {
                const QStringList languages = page->constructorPartialRouteModel.localizations();
                if (index >= 0 && index < languages.size())
                    m_bloc.add(ChangeLocalizationRequested{languages.at(index)});
            }
        },
        [this](const QString &tag) { removeLanguage(tag); },
        [this](const QString &tag) { m_bloc.add(LanguageLocalizationAdded{tag}); }, {m_back},
        {m_design, m_save});
    auto *pageColumn = new QVBoxLayout(m_page);
    pageColumn->setContentsMargins(0, 0, 0, 0);
    pageColumn->addWidget(m_scaffold);

    m_stack->addWidget(m_list);
    m_stack->addWidget(m_page);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_loadError);
    column->addWidget(m_stack, 1);

    auto *shortcut = new QShortcut(QKeySequence::Save, this);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, &ConstructorRoutePage::save);

    connect(&m_bloc, &RouteBloc::stateChanged, this, &ConstructorRoutePage::onState);
    onState(m_state);
}

bool ConstructorRoutePage::showsRoute() const
{
    return m_stack->currentWidget() == m_page;
}

void ConstructorRoutePage::onState(const RouteState &state)
{
    const RouteState previous = m_state;
    m_state = state;
    if (const auto *list = std::get_if<RoutesListState>(&state)) {
        closeDocument();
        const QString folder
            = AppContext::of(this).settingsBloc().state().assetsDirectory().value_or(QString());
        m_list->setCards(CardGrid::cardsOf(
            list->routes, fieldnames::kRouteAlias, fieldnames::kRoutePhoto, folder));
        m_loadError->setError(list->loadError);
        m_stack->setCurrentWidget(m_list);
        return;
    }
    const auto *before = std::get_if<RoutePageState>(&previous);
    showPage(std::get<RoutePageState>(state),
        before ? std::optional<RoutePageState>(*before) : std::nullopt);
}

void ConstructorRoutePage::showPage(
    const RoutePageState &page, const std::optional<RoutePageState> &previous)
{
    m_loadError->setError(std::nullopt);
    const QStringList languages = page.constructorPartialRouteModel.localizations();
    const bool rebuilt = followDocument(page.formRevision,
        page.constructorPartialRouteModel.formFields(), page.hasUnsavedLanguages());
    m_scaffold->setLanguages(
        languages, page.selectedLanguage ? int(languages.indexOf(*page.selectedLanguage)) : -1);
    if (rebuilt || !previous || previous->selectedLanguage != page.selectedLanguage
        || !m_scaffold->body())
        showBody(page.selectedLanguage);
    m_stack->setCurrentWidget(m_page);
}

void ConstructorRoutePage::showBody(const std::optional<QString> &language)
{
    if (!language)
        return;
    m_scaffold->setBody(new RouteForm(form(), *language, getRouteValidators(S(), {*language})));
}

void ConstructorRoutePage::sendSave(const FormFields &values)
{
    if (showsRoute())
        m_bloc.add(SaveRouteRequested{values});
}

void ConstructorRoutePage::sendGoToList()
{
    m_bloc.add(GoToRouteListRequested{});
}

void ConstructorRoutePage::sendRemoveLanguage(const QString &tag)
{
    m_bloc.add(LanguageLocalizationRemoved{tag});
}

QString ConstructorRoutePage::unsavedWorkName() const
{
    return S().routes();
}

void ConstructorRoutePage::design()
{
    const auto *page = std::get_if<RoutePageState>(&m_state);
    if (!page || !page->selectedLanguage || !form())
        return;
    const QStringList languages = page->constructorPartialRouteModel.localizations();
    const FormFields values = toFormFields(form()->allValues());
    const S messages;
    const QStringList problems = isValidRouteModel(
        values, languages, messages, getRouteValidators(messages, {*page->selectedLanguage}));
    if (!problems.isEmpty()) {
        const auto label = [](const QString &name) {
            using namespace fieldnames;
            const S s;
            if (name == kRoutePhoto)
                return s.enterRoutePhoto();
            if (name == kRouteTextBase)
                return s.routeText();
            if (name == kRouteAlias)
                return s.alias();
            return QString();
        };
        const std::optional<QString> language = reportIncomplete(problems, label);
        if (language && language != page->selectedLanguage)
            m_bloc.add(ChangeLocalizationRequested{*language});
        return;
    }
    AppContext::of(this).rendererBloc().add(
        RouteRenderRequested{{getRouteModel(values, languages), *page->selectedLanguage}});
}

void ConstructorRoutePage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_design->setText(S().render());
        m_save->setText(S().save());
    }
    EditorPage::changeEvent(event);
}

} // namespace velko
