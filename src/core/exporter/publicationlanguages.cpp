#include "exporter/publicationlanguages.h"

#include "complete/constructorcompleteexcursionmodel.h"
#include "complete/constructorcompleteexhibitmodel.h"
#include "complete/constructorcompletemuseummodel.h"
#include "complete/constructorcompleteroutemodel.h"

namespace velko {

namespace {

LanguageSet stepLanguages(const ConstructorExcursionStep &step)
{
    switch (step.kind()) {
    case ExcursionStepKind::exhibit:
        return getLocFieldLanguages(
            static_cast<const ConstructorCompleteExhibitModel &>(step).locFields());
    case ExcursionStepKind::route:
        return getLocFieldLanguages(
            static_cast<const ConstructorCompleteRouteModel &>(step).locFields());
    }
    throw std::logic_error("unknown excursion step kind");
}

} // namespace

LanguageSet getPossibleExcursionLanguages(const ConstructorCompleteExcursionModel &excursion)
{
    const ExcursionSteps &steps = excursion.excursionSteps();
    if (steps.isEmpty())
        return {};
    LanguageSet languages = stepLanguages(*steps.constFirst());
    for (qsizetype i = 1; i < steps.size(); ++i)
        languages = languages.intersected(stepLanguages(*steps.at(i)));
    return languages;
}

QList<LanguageSet> getAvailableExcursionsLanguages(
    const QList<ConstructorCompleteExcursionModel> &excursions)
{
    QList<LanguageSet> sets;
    sets.reserve(excursions.size());
    for (const ConstructorCompleteExcursionModel &excursion : excursions)
        sets.append(getPossibleExcursionLanguages(excursion));
    return sets;
}

LanguageSet getAvailableMuseumLanguages(const QList<LanguageSet> &excursionsLanguages)
{
    LanguageSet languages;
    for (const LanguageSet &set : excursionsLanguages)
        languages.addAll(set);
    return languages;
}

LanguageSet getPossibleMuseumPageLanguages(const ConstructorCompleteMuseumModel &museum,
    const QList<ConstructorCompleteExcursionModel> &excursions)
{
    LanguageSet languages = getLocFieldLanguages(museum.locFields());
    for (const ConstructorCompleteExcursionModel &excursion : excursions)
        languages.addAll(getLocFieldLanguages(excursion.locFields()));
    return languages;
}

LanguageSet getPossibleMuseumDescriptionLanguages(const ConstructorCompleteMuseumModel &museum)
{
    return getLocFieldLanguages(museum.locFields());
}

} // namespace velko
