/*
 * Supplies the route-specific pieces the generic list editor calls: the model, repository, list
 * state and navigation events to use. It also says how a route is created or duplicated and which
 * page state each one shows.
 */
#pragma once

#include "core/editor/languagerules.h"
#include "core/editor/listeditor.h"
#include "core/editor/projectlistedit.h"
#include "core/models/fieldnames.h"
#include "routeevent.h"
#include "routestate.h"

namespace velko {

class ConstructorRouteRepository;

// The route editor's types and pages for its working list.
struct RouteListTraits
    : ListEditorTypes<ConstructorPartialRouteModel, ConstructorRouteRepository, RoutesListState,
          InitRoutesList, NewRouteRequested, GoToRouteListRequested, OpenRouteRequested>
{
    // Routes have no base language.
    static LanguageRules languageRules() { return LanguageRules(); }

    // Tags routes as the route kind of excursion step, so stored steps of that kind follow deletes
    // and restores.
    static constexpr std::optional<ExcursionStepKind> kStepKind = ExcursionStepKind::route;

    static Model created(int) { return Model({}, {}); }
    static Model duplicated(const Model &route, int position, int)
    {
        // The duplicate keeps the original's model and gets the fields copiedFields builds for the
        // route alias at the new position.
        return route.copyWith(std::nullopt,
            ProjectListEdit::copiedFields(route.formFields(), fieldnames::kRouteAlias, position));
    }
    // A new route starts with no language selected and no saved languages, so any language it
    // gains counts as unsaved until the route is saved.
    static RoutePageState createdPage(const Model &route, int position, int revision)
    {
        return RoutePageState{std::nullopt, route, position, revision};
    }
    // An opened route records its languages as saved, so hasUnsavedLanguages starts false. The
    // first selection comes from the rules' opening language.
    static RoutePageState openedPage(const Model &route, int position, int revision)
    {
        return RoutePageState{languageRules().openingLanguage(route.localizations()), route,
            position, revision, route.localizations()};
    }
};

} // namespace velko
