#pragma once

#include "routeevent.h"
#include "routestate.h"

#include <QObject>

namespace velko {

class ConstructorRouteRepository;
class ConstructorSettingsRepository;

// The route editor: a working list of routes (as loaded, plus those created and saved since),
// the list page and the page of one route. Saving writes the whole working list.
class RouteBloc : public QObject
{
    Q_OBJECT

public:
    RouteBloc(ConstructorRouteRepository &routes, ConstructorSettingsRepository &settings,
        QObject *parent = nullptr);

    const RouteState &state() const { return m_state; }
    const QList<ConstructorPartialRouteModel> &workingList() const { return m_routes; }
    void add(const RouteEvent &event);

signals:
    void stateChanged(const velko::RouteState &state);

private:
    void handle(const RouteEvent &event);
    void handlePage(const RoutePageState &page, const RouteEvent &event);
    void emitState(const RouteState &state);

    ConstructorRouteRepository &m_store;
    ConstructorSettingsRepository &m_settings;
    QList<ConstructorPartialRouteModel> m_routes;
    std::optional<QString> m_loadError;
    // Counts the routes opened or created, so each gets a form of its own.
    int m_formRevision = 0;
    RouteState m_state = RoutesListState{};
};

} // namespace velko
