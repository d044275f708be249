#include "routebloc.h"

#include "core/documents/documentreaderror.h"
#include "core/settings/constructorsettingsrepository.h"
#include "core/store/constructorrouterepository.h"

#include <QTimer>

namespace velko {

RouteBloc::RouteBloc(
    ConstructorRouteRepository &routes, ConstructorSettingsRepository &settings, QObject *parent)
    : QObject(parent)
    , m_store(routes)
    , m_settings(settings)
{ }

void RouteBloc::add(const RouteEvent &event)
{
    QTimer::singleShot(0, this, [this, event] { handle(event); });
}

void RouteBloc::handle(const RouteEvent &event)
{
    const bool onList = std::holds_alternative<RoutesListState>(m_state);

    if (std::holds_alternative<ProjectFolderChanged>(event)) {
        // Nothing of the old project stays: the list starts empty, then loads the new folder.
        m_routes.clear();
        m_loadError.reset();
        emitState(RoutesListState{});
        handle(InitRoutesList{});
    } else if (std::holds_alternative<InitRoutesList>(event)) {
        const auto folder = m_settings.getAssetDirectory();
        if (!folder)
            return;
        try {
            const auto stored = m_store.getModelForEditing(*folder);
            if (!stored)
                return;
            m_routes = *stored;
        } catch (const DocumentReadError &error) {
            m_loadError = QString::fromStdString(error.what());
        }
        if (onList)
            emitState(RoutesListState{m_routes, m_loadError});
    } else if (std::holds_alternative<GoToRouteListRequested>(event)) {
        emitState(RoutesListState{m_routes, m_loadError});
    } else if (std::holds_alternative<NewRouteRequested>(event)) {
        if (!onList)
            return;
        const int position = int(std::get<RoutesListState>(m_state).routes.size());
        m_routes.append(ConstructorPartialRouteModel({}, {}));
        emitState(RoutePageState{std::nullopt, m_routes.constLast(), position, ++m_formRevision});
    } else if (const auto *open = std::get_if<OpenRouteRequested>(&event)) {
        if (!onList || open->position < 0 || open->position >= m_routes.size())
            return;
        const ConstructorPartialRouteModel &route = m_routes.at(open->position);
        const std::optional<QString> first = route.localizations().isEmpty()
            ? std::nullopt
            : std::optional(route.localizations().constFirst());
        emitState(
            RoutePageState{first, route, open->position, ++m_formRevision, route.localizations()});
    } else if (const auto *page = std::get_if<RoutePageState>(&m_state)) {
        handlePage(*page, event);
    }
}

void RouteBloc::handlePage(const RoutePageState &page, const RouteEvent &event)
{
    const ConstructorPartialRouteModel &route = page.constructorPartialRouteModel;
    QStringList languages = route.localizations();

    if (const auto *save = std::get_if<SaveRouteRequested>(&event)) {
        FormFields values = route.formFields();
        values.insert(save->values);
        const ConstructorPartialRouteModel saved = route.copyWith(std::nullopt, values);
        if (page.position < m_routes.size())
            m_routes[page.position] = saved;
        RoutePageState next = page.copyWith(std::nullopt, saved);
        next.savedLocalizations = saved.localizations();
        emitState(next);
        if (const auto folder = m_settings.getAssetDirectory()) {
            m_store.saveModel(m_routes, *folder);
            // The unreadable file was kept aside; the list is the author's now.
            m_loadError.reset();
        }
    } else if (const auto *added = std::get_if<LanguageLocalizationAdded>(&event)) {
        if (languages.contains(added->tag))
            return;
        languages.append(added->tag);
        const auto selected = page.selectedLanguage ? page.selectedLanguage : added->tag;
        emitState(page.copyWith(selected, route.copyWith(languages)));
    } else if (const auto *removed = std::get_if<LanguageLocalizationRemoved>(&event)) {
        if (!languages.contains(removed->tag))
            return;
        languages.removeAll(removed->tag);
        const std::optional<QString> first
            = languages.isEmpty() ? std::nullopt : std::optional(languages.constFirst());
        emitState(page.copyWith(first, route.copyWith(languages)));
    } else if (const auto *changed = std::get_if<ChangeLocalizationRequested>(&event)) {
        if (languages.contains(changed->tag))
            emitState(page.copyWith(changed->tag));
    }
}

void RouteBloc::emitState(const RouteState &state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(m_state);
}

} // namespace velko
