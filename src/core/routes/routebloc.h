#pragma once

#include "core/editor/listeditor.h"
#include "routelisttraits.h"

#include <QObject>

namespace velko {

// The route editor: a working list of routes (as loaded, plus those created and saved since),
// the list page and the page of one route. Saving writes the whole working list.
class RouteBloc : public QObject
{
    Q_OBJECT

public:
    RouteBloc(ConstructorRouteRepository &routes, ConstructorSettingsRepository &settings,
        QObject *parent = nullptr);
    // With the excursions, whose stored steps follow when one is deleted or restored.
    RouteBloc(ConstructorRouteRepository &routes, ConstructorExcursionRepository &excursions,
        ConstructorSettingsRepository &settings, QObject *parent = nullptr);

    const RouteState &state() const { return m_state; }
    const QList<ConstructorPartialRouteModel> &workingList() const
    {
        return m_editor.list().items();
    }
    void add(const RouteEvent &event);

signals:
    void stateChanged(const velko::RouteState &state);

private:
    void handle(const RouteEvent &event);
    void handlePage(const RoutePageState &page, const RouteEvent &event);
    void emitState(const RouteState &state);

    ListEditor<RouteListTraits> m_editor;
    RouteState m_state = RoutesListState{};
};

} // namespace velko
