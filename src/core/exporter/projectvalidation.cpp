/*
 * Turns the partial museum, excursion, exhibit, route and module documents into complete models,
 * collecting every problem as a titled description instead of stopping at the first.
 * createCompleteExcursions loads the folder's exhibit and route lists once, then checks each
 * excursion's fields and steps. Steps name an exhibit or route by index, and a CheckedSteps cache
 * shared across the call builds each named one once and hands its result, success or failure, to
 * every step naming it. An exhibit checks its fields, then its modules in modulesOrder, each
 * dispatched by kind. Route, fact, paragraph and quiz validators come from a per-thread cache
 * keyed on the language list.
 */
#include "core/exporter/projectvalidation.h"

#include "core/complete/constructorinterestingfactmodulemodel.h"
#include "core/complete/constructorparagraphmodulemodel.h"
#include "core/complete/constructorphotomodulemodel.h"
#include "core/complete/constructorquizmodulemodel.h"
#include "core/excursion/excursionvalidation.h"
#include "core/exhibit/exhibitvalidation.h"
#include "core/exhibit/factmodulevalidation.h"
#include "core/exhibit/paragraphmodulevalidation.h"
#include "core/exhibit/photomodulevalidation.h"
#include "core/exhibit/quizmodulevalidation.h"
#include "core/exporter/errordescriptions.h"
#include "core/l10n/s.h"
#include "core/models/fieldnames.h"
#include "core/museum/museumvalidation.h"
#include "core/routes/routevalidation.h"
#include "core/store/constructorexhibitrepository.h"
#include "core/store/constructormuseumrepository.h"
#include "core/store/constructorrouterepository.h"

namespace velko {

using namespace fieldnames;

namespace {

template <typename T> ValidationResult<T> fail(const ErrorDescriptions &problems)
{
    return ValidationResult<T>::failure(problems);
}

// The alias when the form holds one, or else the index as a number: an excursion at index 2 with
// no alias is named "2".
QString nameForMessages(const FormFields &values, const QString &aliasField, int index)
{
    const FormValue &alias = values.constValue(aliasField);
    if (!alias.isNull())
        return alias.toText();
    return QString::number(index);
}

// convert runs only when there are no lines, so a model is never built from fields that failed.
// Each failing line becomes a problem under the module's title.
ValidationResult<ModuleModelPtr> moduleResult(
    const QStringList &lines, const QString &title, const std::function<ModuleModelPtr()> &convert)
{
    if (lines.isEmpty())
        return ValidationResult<ModuleModelPtr>::success(convert());
    ErrorDescriptions problems;
    for (const QString &line : lines)
        problems.append({title, line});
    return fail<ModuleModelPtr>(problems);
}

// The exhibit checked as a step, shared by every step that names it.
ValidationResult<ExcursionStepPtr> checkedExhibit(
    int index, const ConstructorPartialExhibitModel &exhibit, const S &s)
{
    // The index serves only to name the exhibit in messages.
    auto complete = createCompleteExhibit(index, exhibit, s);
    if (!complete.isSuccess())
        return fail<ExcursionStepPtr>(*complete.error());
    return ValidationResult<ExcursionStepPtr>::success(
        std::make_shared<ConstructorCompleteExhibitModel>(complete.value()));
}

// The route checked as a step, shared by every step that names it.
ValidationResult<ExcursionStepPtr> checkedRoute(
    const ConstructorPartialRouteModel &route, const S &s)
{
    auto complete = createCompleteRoute(route, s);
    if (!complete.isSuccess())
        return fail<ExcursionStepPtr>(*complete.error());
    return ValidationResult<ExcursionStepPtr>::success(
        std::make_shared<ConstructorCompleteRouteModel>(complete.value()));
}

// A kind's field validators for one list of languages, made once per thread for the languages
// last asked. The validators read the current catalogue only when they make a message, so they
// depend on the languages alone; the exhibits of a publication nearly all share theirs, and each
// module would otherwise build the same map.
template <FieldValidators (*make)(const S &, const QStringList &)>
const FieldValidators &validatorsFor(const S &s, const QStringList &languages)
{
    // One slot per thread and per make function, since each instantiation has its own static. The
    // map is rebuilt when the list differs in content or order. The returned reference stays good
    // only until the next call for the same kind on the same thread asks for other languages.
    thread_local std::optional<std::pair<QStringList, FieldValidators>> last;
    if (!last || last->first != languages)
        last.emplace(languages, make(s, languages));
    return last->second;
}

} // namespace

QString excursionNameForMessages(const FormFields &values, int index)
{
    return nameForMessages(values, kExcursionAlias, index);
}

QString exhibitNameForMessages(const FormFields &values, int index)
{
    return nameForMessages(values, kExhibitAlias, index);
}

ValidationResult<ConstructorCompleteMuseumModel> createCompleteMuseum(
    const QString &folder, const S &s, const ConstructorMuseumRepository &museums)
{
    const std::optional<ConstructorPartialMuseumModel> museum = museums.getModel(folder);
    // A missing museum document gives one problem, and no validation runs.
    if (!museum)
        return fail<ConstructorCompleteMuseumModel>({getMuseumNotFound(s)});
    const QStringList &languages = museum->localizations();
    // The museum's validators are made afresh on each call rather than taken from the per-thread
    // cache.
    const QStringList lines
        = isValidMuseumModel(museum->formFields(), s, getMuseumValidators(s, languages));
    if (!lines.isEmpty()) {
        ErrorDescriptions problems;
        // Every museum problem is titled with the museum label.
        for (const QString &line : lines)
            problems.append({s.museum(), line});
        return fail<ConstructorCompleteMuseumModel>(problems);
    }
    return ValidationResult<ConstructorCompleteMuseumModel>::success(
        getMuseumModel(museum->formFields(), languages));
}

ValidationResult<QList<ConstructorCompleteExcursionModel>> createCompleteExcursions(
    const QString &folder, const QList<ConstructorPartialExcursionModel> &excursions, const S &s,
    const ConstructorExhibitRepository &exhibits, const ConstructorRouteRepository &routes)
{
    // A folder with no exhibit or route list is checked against an empty one, so each step naming
    // it is reported as not found rather than the whole run failing.
    const QList<ConstructorPartialExhibitModel> exhibitList
        = exhibits.getModel(folder).value_or(QList<ConstructorPartialExhibitModel>());
    const QList<ConstructorPartialRouteModel> routeList
        = routes.getModel(folder).value_or(QList<ConstructorPartialRouteModel>());

    ErrorDescriptions problems;
    QList<ConstructorCompleteExcursionModel> models;
    models.reserve(excursions.size());
    // Shared by all excursions of this call, so an exhibit used by three excursions is checked
    // once.
    CheckedSteps checked;
    for (qsizetype i = 0; i < excursions.size(); ++i) {
        // Problems of every excursion are gathered; one failing excursion fails the whole list,
        // and the built models are dropped.
        const auto excursion
            = createCompleteExcursion(excursions.at(i), exhibitList, int(i), routeList, s, checked);
        if (excursion.isSuccess())
            models.append(excursion.value());
        else
            problems.append(*excursion.error());
    }
    if (!problems.isEmpty())
        return fail<QList<ConstructorCompleteExcursionModel>>(problems);
    return ValidationResult<QList<ConstructorCompleteExcursionModel>>::success(models);
}

ValidationResult<ConstructorCompleteExcursionModel> createCompleteExcursion(
    const ConstructorPartialExcursionModel &excursion,
    const QList<ConstructorPartialExhibitModel> &exhibits, int index,
    const QList<ConstructorPartialRouteModel> &routes, const S &s, CheckedSteps &checked)
{
    const FormFields &values = excursion.formFields();
    const QStringList &languages = excursion.localizations();
    const QString name = excursionNameForMessages(values, index);

    ErrorDescriptions problems;
    // Every field problem of the excursion is titled with the excursion label and its name.
    const QString title = s.excursion() + QStringLiteral(": ") + name;
    const QStringList lines
        = isValidExcursionModel(values, s, getExcursionValidators(s, languages, values));
    for (const QString &line : lines)
        problems.append({title, line});

    // Steps are checked even when the fields failed, so the author sees both kinds of problem in
    // one run.
    const auto steps
        = createCompleteExcursionStep(excursion.excursionSteps(), exhibits, routes, s, checked);
    // The at-least-one-step problem is raised only when every step passed and there were none.
    if (!steps.isSuccess())
        problems.append(*steps.error());
    else if (steps.value().isEmpty())
        problems.append({s.excursionAtLeastOneStep(), s.excursion() + QLatin1Char(' ') + name});

    if (!problems.isEmpty())
        return fail<ConstructorCompleteExcursionModel>(problems);
    return ValidationResult<ConstructorCompleteExcursionModel>::success(
        getExcursionModel(excursion.excursionID(), values, languages, steps.value()));
}

ValidationResult<ExcursionSteps> createCompleteExcursionStep(
    const QList<ConstructorPartialExcursionStep> &steps,
    const QList<ConstructorPartialExhibitModel> &exhibits,
    const QList<ConstructorPartialRouteModel> &routes, const S &s, CheckedSteps &checked)
{
    ErrorDescriptions problems;
    ExcursionSteps complete;
    complete.reserve(steps.size());
    for (const ConstructorPartialExcursionStep &step : steps) {
        // A position in the exhibit list or the route list, depending on the step's kind.
        const int index = step.excursionIndex();
        switch (step.excursionStepKind()) {
        case ExcursionStepKind::exhibit:
            // An index outside the list is reported as not found and is not put in the cache.
            if (index >= 0 && index < exhibits.size()) {
                auto known = checked.exhibits.find(index);
                // On the first use of this exhibit it is checked and its result stored, success or
                // failure, so later steps reuse it.
                if (known == checked.exhibits.end())
                    known = checked.exhibits
                                .emplace(index, checkedExhibit(index, exhibits.at(index), s))
                                .first;
                const ValidationResult<ExcursionStepPtr> &exhibit = known->second;
                if (exhibit.isSuccess())
                    complete.append(exhibit.value());
                else
                    problems.append(*exhibit.error());
            } else {
                problems.append(
                    {s.excursionexhibitnotfound(), s.excursionExhibitNotFoundFull(index)});
            }
            break;
        case ExcursionStepKind::route:
            if (index >= 0 && index < routes.size()) {
                auto known = checked.routes.find(index);
                if (known == checked.routes.end())
                    known = checked.routes.emplace(index, checkedRoute(routes.at(index), s)).first;
                const ValidationResult<ExcursionStepPtr> &route = known->second;
                if (route.isSuccess())
                    complete.append(route.value());
                else
                    problems.append(*route.error());
            } else {
                problems.append({s.excursionRouteNotFound(), s.excursionRouteNotFoundFull(index)});
            }
            break;
        }
    }
    // Any problem drops every built step, not only the failing ones.
    if (!problems.isEmpty())
        return fail<ExcursionSteps>(problems);
    return ValidationResult<ExcursionSteps>::success(complete);
}

ValidationResult<ConstructorCompleteRouteModel> createCompleteRoute(
    const ConstructorPartialRouteModel &route, const S &s)
{
    const QStringList &languages = route.localizations();
    // The route's validators come from the per-thread cache for its languages.
    const QStringList lines = isValidRouteModel(
        route.formFields(), languages, s, validatorsFor<&getRouteValidators>(s, languages));
    if (!lines.isEmpty()) {
        ErrorDescriptions problems;
        for (const QString &line : lines)
            problems.append({line, s.route()});
        return fail<ConstructorCompleteRouteModel>(problems);
    }
    return ValidationResult<ConstructorCompleteRouteModel>::success(
        getRouteModel(route.formFields(), languages));
}

ValidationResult<ConstructorCompleteExhibitModel> createCompleteExhibit(
    int index, const ConstructorPartialExhibitModel &exhibit, const S &s)
{
    const FormFields &values = exhibit.formFields();
    const QStringList &languages = exhibit.localizations();
    // The title is the exhibit label followed by the alias, or by the index when there is no
    // alias.
    const QString title = s.exhibit() + QLatin1Char(' ') + exhibitNameForMessages(values, index);

    ErrorDescriptions problems;
    for (const QString &line : isValidExhibitModel(values, languages))
        problems.append({title, line});
    // Modules are checked even when the exhibit's fields failed, so all problems surface together.
    const auto modules
        = createCompleteAdditionalModules(exhibit.modules(), exhibit.modulesOrder(), s, languages);
    if (!modules.isSuccess()) {
        // A module's problem is retitled under the exhibit: the exhibit title, a space, then the
        // module's own title.
        for (const VelkoErrorDescription &module : *modules.error())
            problems.append({title + QLatin1Char(' ') + module.title, module.text});
    }
    if (!problems.isEmpty())
        return fail<ConstructorCompleteExhibitModel>(problems);
    return ValidationResult<ConstructorCompleteExhibitModel>::success(
        getExhibitModel(values, languages, modules.value()));
}

ValidationResult<ModuleModels> createCompleteAdditionalModules(
    const QList<PartialModulePtr> &modules, const QList<int> &modulesOrder, const S &s,
    const QStringList &languages)
{
    ErrorDescriptions problems;
    ModuleModels complete;
    // The result follows modulesOrder: a module not named there is left out, and a position named
    // twice yields two models.
    for (const int position : modulesOrder) {
        // The documents are written only by this program; a position outside the list names
        // no module (as for the exhibit's live modules).
        if (position < 0 || position >= modules.size() || !modules.at(position))
            continue;
        // Each module is validated against the exhibit's languages.
        const auto module = createCompleteAdditionalModule(*modules.at(position), s, languages);
        // Errors from all modules are gathered before the exhibit fails.
        if (module.isSuccess())
            complete.append(module.value());
        else
            problems.append(*module.error());
    }
    if (!problems.isEmpty())
        return fail<ModuleModels>(problems);
    return ValidationResult<ModuleModels>::success(complete);
}

ValidationResult<ModuleModelPtr> createCompleteAdditionalModule(
    const ConstructorPartialAdditionalModuleModel &module, const S &s, const QStringList &languages)
{
    switch (module.kind()) {
    case AdditionalModuleKind::fact:
        return createCompleteFactModule(module.formFields(), s, languages);
    case AdditionalModuleKind::paragraph:
        return createCompleteParagraphModule(module.formFields(), s, languages);
    case AdditionalModuleKind::photo:
        return createCompletePhotoModule(module.formFields(), s, languages);
    case AdditionalModuleKind::quiz:
        return createCompleteQuizModule(module.formFields(), s, languages);
    }
    // Every case returns, so this runs only for a kind outside the enumeration.
    throw std::logic_error("unknown additional module kind");
}

ValidationResult<ModuleModelPtr> createCompleteFactModule(
    const FormFields &values, const S &s, const QStringList &languages)
{
    // Fact validators come from the per-thread cache; the model is built only if no line was
    // returned.
    return moduleResult(
        isValidFactModule(values, languages, s, validatorsFor<&getFactValidators>(s, languages)),
        s.fact(), [&] {
            return std::make_shared<ConstructorInterestingFactModuleModel>(
                getFactModule(values, languages));
        });
}

ValidationResult<ModuleModelPtr> createCompleteParagraphModule(
    const FormFields &values, const S &s, const QStringList &languages)
{
    return moduleResult(isValidParagraphModule(values, languages, s,
                            validatorsFor<&getParagraphValidators>(s, languages)),
        s.paragraph(), [&] {
            return std::make_shared<ConstructorParagraphModuleModel>(
                getParagraphModule(values, languages));
        });
}

ValidationResult<ModuleModelPtr> createCompletePhotoModule(
    const FormFields &values, const S &s, const QStringList &languages)
{
    // Photo validation takes no language list, and its validators are not cached; the languages
    // reach only the built model.
    return moduleResult(isValidPhotoModule(values, s, getPhotoValidators(s)), s.photo(), [&] {
        return std::make_shared<ConstructorPhotoModuleModel>(getPhotoModule(values, languages));
    });
}

ValidationResult<ModuleModelPtr> createCompleteQuizModule(
    const FormFields &values, const S &s, const QStringList &languages)
{
    // Quiz problems are titled with the quiz label from the catalogue.
    return moduleResult(
        isValidQuizModule(values, languages, s, validatorsFor<&getQuizValidators>(s, languages)),
        s.quizz(), [&] {
            return std::make_shared<ConstructorQuizModuleModel>(getQuizModule(values, languages));
        });
}

} // namespace velko
