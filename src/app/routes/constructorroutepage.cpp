/*
 * The route editor page is a BlocEditor bound to the application's route bloc, with two free
 * functions that turn a route state into what the editor shows and into the open document. A list
 * state becomes a card grid, keyed by alias and photo, with a localized route text. A page state
 * becomes a form view of the partially built route in the selected language. Saving sends
 * SaveRouteRequested, and designing validates the form before asking the renderer bloc to draw the
 * route.
 */
#include "constructorroutepage.h"

#include "app/editor/localizationscaffold.h"
#include "app/root/appcontext.h"
#include "core/form/formmodel.h"
#include "core/models/fieldnames.h"
#include "core/models/localizednames.h"
#include "core/renderer/rendererbloc.h"
#include "core/routes/routevalidation.h"
#include "routeform.h"

namespace velko {

// What the editor shows of a state; BlocEditor finds it by the state's type.
EditorShell::View editorView(const RouteState &state, const QString &projectFolder)
{
    if (const auto *list = std::get_if<RoutesListState>(&state)) {
        return EditorShell::ListView{
            CardGrid::cardsOf(list->routes, fieldnames::kRouteAlias, fieldnames::kRoutePhoto,
                projectFolder, {{fieldnames::kRouteAlias}, {getRouteTextLocalized}}),
            list->loadError, list->loading};
    }
    // Any state that is not a list is taken as a page; std::get throws if it is not one.
    const auto &page = std::get<RoutePageState>(state);
    const ConstructorPartialRouteModel &route = page.constructorPartialRouteModel;
    return EditorShell::DocumentView{page.formRevision, route.formFields(), route.localizations(),
        page.selectedLanguage, page.hasUnsavedLanguages(), std::nullopt};
}

const ConstructorPartialRouteModel *openDocument(const RouteState &state)
{
    const auto *page = std::get_if<RoutePageState>(&state);
    // This is null while the list is shown.
    return page ? &page->constructorPartialRouteModel : nullptr;
}

ConstructorRoutePage::ConstructorRoutePage(QWidget *parent)
    : BlocEditor(AppContext::of(parent).routeBloc(), QStringLiteral("constructorRoutePage"),
        &S::routes,
        ListKind{QStringLiteral("routeList"), &S::noRoutesYet, &S::addRoute,
            &S::deleteRouteConfirmationQuestion, fieldnames::kRouteAlias, ExcursionStepKind::route},
        parent)
{
    start();
}

void ConstructorRoutePage::showBody(const std::optional<QString> &language)
{
    // Without a selected language no form body is set.
    if (!language)
        return;
    scaffold()->setBody(new RouteForm(form(), *language, getRouteValidators(S(), {*language})));
}

void ConstructorRoutePage::saveDocument(const FormFields &values)
{
    bloc().add(SaveRouteRequested{values});
}

void ConstructorRoutePage::design()
{
    const auto *page = std::get_if<RoutePageState>(&state());
    // Nothing happens without an open page, a selected language and a form.
    if (!page || !page->selectedLanguage || !form())
        return;
    const QStringList languages = page->constructorPartialRouteModel.localizations();
    const FormFields values = toFormFields(form()->allValues());
    const S messages;
    const QStringList problems = isValidRouteModel(
        values, languages, messages, getRouteValidators(messages, {*page->selectedLanguage}));
    // The problems are reported together with the text keys for the photo, route text and alias
    // fields, and rendering is skipped.
    if (!problems.isEmpty()) {
        reportProblems(problems,
            {{fieldnames::kRoutePhoto, &S::enterRoutePhoto},
                {fieldnames::kRouteTextBase, &S::routeText}, {fieldnames::kRouteAlias, &S::alias}});
        return;
    }
    // The route model is built from every localization, but it is rendered in the selected
    // language only.
    AppContext::of(this).rendererBloc().add(
        RouteRenderRequested{{getRouteModel(values, languages), *page->selectedLanguage}});
}

} // namespace velko
