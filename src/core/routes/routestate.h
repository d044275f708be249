#pragma once

#include "core/documents/constructorpartialroutemodel.h"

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
    // The stored list is still being read (a large one, off the UI thread).
    bool loading = false;
    bool operator==(const RoutesListState &) const = default;
};

// One route open in its form.
//
// formRevision names the route the page's form is built from: the state holder gives a new
// revision whenever a route is opened or created, and keeps it for saves and language changes,
// which only echo the form.
struct RoutePageState
{
    std::optional<QString> selectedLanguage;
    ConstructorPartialRouteModel constructorPartialRouteModel;
    int position = 0;
    int formRevision = 0;
    // The route's languages as last opened or saved.
    QStringList savedLocalizations = {};

    RoutePageState copyWith(std::optional<std::optional<QString>> selected,
        std::optional<ConstructorPartialRouteModel> model = std::nullopt) const
    {
        RoutePageState next = *this;
        next.selectedLanguage = selected.value_or(selectedLanguage);
        next.constructorPartialRouteModel = model.value_or(constructorPartialRouteModel);
        return next;
    }
    // Languages were added or removed since the route was opened or saved.
    bool hasUnsavedLanguages() const
    {
        return constructorPartialRouteModel.localizations() != savedLocalizations;
    }
    bool operator==(const RoutePageState &) const = default;
};

using RouteState = std::variant<RoutesListState, RoutePageState>;

} // namespace velko

Q_DECLARE_METATYPE(velko::RouteState)
