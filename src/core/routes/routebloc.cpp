/*
 * Sends each route event to the shared list editor first, and handles what the editor leaves only
 * while a route's page is open. add queues events through a zero-delay timer, so it returns before
 * any handling and each event runs later on the event loop in the order added. Every state goes
 * through emitState, which drops states equal to the current one, so listeners see only real
 * changes.
 */
#include "routebloc.h"

#include "core/settings/constructorsettingsrepository.h"
#include "core/store/constructorrouterepository.h"

#include <QTimer>

namespace velko {

RouteBloc::RouteBloc(
    ConstructorRouteRepository &routes, ConstructorSettingsRepository &settings, QObject *parent)
    : QObject(parent)
    , m_editor(routes, settings)
{
    m_editor.setOwner(this);
}

RouteBloc::RouteBloc(ConstructorRouteRepository &routes, ConstructorExcursionRepository &excursions,
    ConstructorSettingsRepository &settings, QObject *parent)
    : QObject(parent)
    , m_editor(routes, settings, {}, &excursions)
{
    m_editor.setOwner(this);
}

void RouteBloc::add(const RouteEvent &event)
{
    // The event is captured by value, and the timer is bound to this bloc, so a queued event is
    // not run once the bloc is destroyed.
    QTimer::singleShot(0, this, [this, event] { handle(event); });
}

void RouteBloc::handle(const RouteEvent &event)
{
    // The editor returns true when it took the event; only otherwise does the open page get to
    // handle it.
    if (m_editor.handle(event, m_state, [this](const RouteState &state) { emitState(state); }))
        return;
    if (const auto *page = std::get_if<RoutePageState>(&m_state))
        handlePage(*page, event);
}

void RouteBloc::handlePage(const RoutePageState &page, const RouteEvent &event)
{
    const ConstructorPartialRouteModel &route = page.constructorPartialRouteModel;

    // Saved values are merged over the route's current fields. The route is kept in the working
    // list before the state is emitted, and the whole list is written last. Recording the saved
    // languages makes hasUnsavedLanguages false.
    if (const auto *save = std::get_if<SaveRouteRequested>(&event)) {
        FormFields values = route.formFields();
        values.insert(save->values);
        const ConstructorPartialRouteModel saved = route.copyWith(std::nullopt, values);
        m_editor.keep(page.position, saved);
        RoutePageState next = page.copyWith(std::nullopt, saved);
        next.savedLocalizations = saved.localizations();
        emitState(next);
        m_editor.save();
    } else if (const auto *restored = std::get_if<RouteRestored>(&event)) {
        const ConstructorPartialRouteModel next
            = restored->model.copyWith(std::nullopt, route.formFields());
        emitState(page.copyWith(std::optional<std::optional<QString>>(std::in_place,
                                    RouteListTraits::languageRules().keptSelection(
                                        page.selectedLanguage, next.localizations())),
            next));
    } else if (const auto next
        = RouteListTraits::languageRules().stateAfter(page, page.selectedLanguage, route, event)) {
        emitState(*next);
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
