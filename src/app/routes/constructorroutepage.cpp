#include "constructorroutepage.h"

#include "common/assets.h"
#include "common/localizationscaffold.h"
#include "form/formmodel.h"
#include "renderer/rendererbloc.h"
#include "root/appcontext.h"
#include "routelist.h"
#include "routeform.h"
#include "routes/routebloc.h"
#include "routes/routevalidation.h"
#include "settings/settingsbloc.h"
#include "theme/theme.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace velko {

ConstructorRoutePage::ConstructorRoutePage(QWidget *parent)
    : QWidget(parent)
    , m_bloc(AppContext::of(parent).routeBloc())
    , m_stack(new QStackedWidget)
    , m_page(new QWidget)
    , m_loadError(new QLabel)
    , m_back(new QToolButton)
    , m_design(new QPushButton(S().render()))
    , m_save(new QPushButton(S().save()))
    , m_state(m_bloc.state())
{
    setObjectName(QStringLiteral("constructorRoutePage"));
    m_list = new RouteList([this](int position) { m_bloc.add(OpenRouteRequested{position}); },
                           [this] { m_bloc.add(NewRouteRequested{}); });
    m_back->setObjectName(QStringLiteral("backButton"));
    m_back->setIcon(materialIcon(QStringLiteral("arrow-left"), Theme::onPrimary));
    m_back->setIconSize(QSize(28, 28));
    m_design->setObjectName(QStringLiteral("designButton"));
    m_save->setObjectName(QStringLiteral("saveButton"));
    connect(m_back, &QToolButton::clicked, this, [this] { m_bloc.add(GoToRouteListRequested{}); });
    connect(m_design, &QPushButton::clicked, this, &ConstructorRoutePage::design);
    connect(m_save, &QPushButton::clicked, this, &ConstructorRoutePage::save);

    m_scaffold = new LocalizationScaffold(
        {}, nullptr,
        [this](int index) {
            if (const auto *page = std::get_if<RoutePageState>(&m_state)) {
                const QStringList languages = page->constructorPartialRouteModel.localizations();
                if (index >= 0 && index < languages.size())
                    m_bloc.add(ChangeLocalizationRequested{languages.at(index)});
            }
        },
        [this](const QString &tag) { m_bloc.add(LanguageLocalizationRemoved{tag}); },
        [this](const QString &tag) { m_bloc.add(LanguageLocalizationAdded{tag}); }, {m_back},
        {m_design, m_save});
    auto *pageColumn = new QVBoxLayout(m_page);
    pageColumn->setContentsMargins(0, 0, 0, 0);
    pageColumn->addWidget(m_scaffold);

    m_loadError->setObjectName(QStringLiteral("loadError"));
    m_loadError->setProperty("role", QStringLiteral("error"));
    m_loadError->setWordWrap(true);
    m_loadError->hide();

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
        const QString folder =
            AppContext::of(this).settingsBloc().state().assetsDirectory().value_or(QString());
        m_list->setRoutes(list->routes, folder);
        m_loadError->setVisible(list->loadError.has_value());
        if (list->loadError)
            m_loadError->setText(S().documentNotRead(*list->loadError));
        m_stack->setCurrentWidget(m_list);
        return;
    }
    const auto *before = std::get_if<RoutePageState>(&previous);
    showPage(std::get<RoutePageState>(state),
             before ? std::optional<RoutePageState>(*before) : std::nullopt);
}

void ConstructorRoutePage::showPage(const RoutePageState &page,
                                    const std::optional<RoutePageState> &previous)
{
    m_loadError->hide();
    const QStringList languages = page.constructorPartialRouteModel.localizations();
    const bool sameRoute = previous && previous->position == page.position && showsRoute();
    if (!sameRoute) {
        // A route opened anew starts from its saved values; what was not saved is dropped.
        if (m_form)
            m_form->deleteLater();
        m_form = new FormModel(toVariantMap(page.constructorPartialRouteModel.formFields()), this);
    }
    m_scaffold->setLanguages(languages, page.selectedLanguage
                                            ? int(languages.indexOf(*page.selectedLanguage))
                                            : -1);
    if (!sameRoute || previous->selectedLanguage != page.selectedLanguage || !m_scaffold->body())
        showBody(page.selectedLanguage);
    m_stack->setCurrentWidget(m_page);
}

void ConstructorRoutePage::showBody(const std::optional<QString> &language)
{
    if (!language)
        return;
    m_scaffold->setBody(new RouteForm(m_form, *language, getRouteValidators(S(), {*language})));
}

void ConstructorRoutePage::save()
{
    if (showsRoute() && m_form)
        m_bloc.add(SaveRouteRequested{toFormFields(m_form->values())});
}

void ConstructorRoutePage::design()
{
    const auto *page = std::get_if<RoutePageState>(&m_state);
    if (!page || !page->selectedLanguage || !m_form)
        return;
    const QStringList languages = page->constructorPartialRouteModel.localizations();
    FormFields values = page->constructorPartialRouteModel.formFields();
    values.insert(toFormFields(m_form->values()));
    const S messages;
    if (!isValidRouteModel(values, languages, messages,
                           getRouteValidators(messages, {*page->selectedLanguage}))
             .isEmpty())
        return;
    AppContext::of(this).rendererBloc().add(
        RouteRenderRequested{{getRouteModel(values, languages), *page->selectedLanguage}});
}

void ConstructorRoutePage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_design->setText(S().render());
        m_save->setText(S().save());
        if (const auto *list = std::get_if<RoutesListState>(&m_state); list && list->loadError)
            m_loadError->setText(S().documentNotRead(*list->loadError));
    }
    QWidget::changeEvent(event);
}

} // namespace velko
