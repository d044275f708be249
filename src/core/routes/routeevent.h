/*
 * Declares the events the route editor accepts, gathered in one variant that RouteBloc handles by
 * type. The route's own structs carry only what their step needs: a position to open, or the form
 * values to save. The rest are shared editor events for languages, the project folder, list items,
 * restores and saving the list.
 */
#pragma once

#include "core/documents/constructorpartialroutemodel.h"
#include "core/editor/documentrestored.h"
#include "core/editor/languageevents.h"
#include "core/editor/listitemevents.h"
#include "core/editor/projectevents.h"
#include "core/models/formfields.h"

#include <variant>

namespace velko {

struct InitRoutesList
{
    bool operator==(const InitRoutesList &) const = default;
};

struct NewRouteRequested
{
    bool operator==(const NewRouteRequested &) const = default;
};

struct GoToRouteListRequested
{
    bool operator==(const GoToRouteListRequested &) const = default;
};

struct OpenRouteRequested
{
    int position = 0;
    bool operator==(const OpenRouteRequested &) const = default;
};

struct SaveRouteRequested
{
    // On save these are merged over the route's stored fields, so fields left out keep their old
    // values.
    FormFields values;
    bool operator==(const SaveRouteRequested &) const = default;
};

using RouteRestored = DocumentRestored<ConstructorPartialRouteModel>;

using RouteEvent = std::variant<InitRoutesList, NewRouteRequested, GoToRouteListRequested,
    OpenRouteRequested, SaveRouteRequested, LanguageLocalizationAdded, LanguageLocalizationRemoved,
    ChangeLocalizationRequested, ProjectFolderChanged,
    DeleteListItemRequested<ConstructorPartialRouteModel>,
    RestoreListItemRequested<ConstructorPartialRouteModel>,
    DuplicateListItemRequested<ConstructorPartialRouteModel>, RouteRestored, SaveListRequested>;

} // namespace velko
