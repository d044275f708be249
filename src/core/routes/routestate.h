#pragma once

#include "documents/constructorpartialroutemodel.h"

#include <QList>
#include <QMetaType>

#include <optional>
#include <variant>

namespace velko {

// The list page: every route of the working list.
struct RoutesListState
{
    QList<ConstructorPartialRouteModel> routes;
    // Why the stored routes could not be read, naming the file; the list then starts empty.
    std::optional<QString> loadError;
    bool operator==(const RoutesListState &) const = default;
};

// One route open in its form.
struct RoutePageState
{
    std::optional<QString> selectedLanguage;
    ConstructorPartialRouteModel constructorPartialRouteModel;
    int position = 0;

    RoutePageState copyWith(std::optional<std::optional<QString>> selected,
                            std::optional<ConstructorPartialRouteModel> model = std::nullopt) const
    {
        return RoutePageState{selected.value_or(selectedLanguage),
                              model.value_or(constructorPartialRouteModel), position};
    }
    bool operator==(const RoutePageState &) const = default;
};

using RouteState = std::variant<RoutesListState, RoutePageState>;

} // namespace velko

Q_DECLARE_METATYPE(velko::RouteState)
