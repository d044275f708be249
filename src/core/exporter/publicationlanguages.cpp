/*
 * Works out which languages a publication can offer from the checked models. An excursion's
 * languages are those that every one of its steps has records in. The museum's available languages
 * are the union of the excursions' sets. The page and description sets come from the name records
 * of the museum and the excursions. Steps are told apart by kind() and cast to the exhibit or
 * route model to reach their per-language records.
 */
#include "core/exporter/publicationlanguages.h"

#include "core/complete/constructorcompleteexcursionmodel.h"
#include "core/complete/constructorcompleteexhibitmodel.h"
#include "core/complete/constructorcompletemuseummodel.h"
#include "core/complete/constructorcompleteroutemodel.h"

#include <algorithm>

namespace velko {

namespace {

// Returns one step's record languages. A kind outside the two handled cases falls through to the
// throw.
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

template <typename T>
bool hasRecordIn(const QList<Localization<T>> &records, const QString &language)
{
    return std::any_of(records.cbegin(), records.cend(),
        [&](const Localization<T> &record) { return record.language == language; });
}

// Tests a single language without building a set, so the loop in getPossibleExcursionLanguages can
// skip the intersection for most steps.
bool stepHasLanguage(const ConstructorExcursionStep &step, const QString &language)
{
    switch (step.kind()) {
    case ExcursionStepKind::exhibit:
        return hasRecordIn(
            static_cast<const ConstructorCompleteExhibitModel &>(step).locFields(), language);
    case ExcursionStepKind::route:
        return hasRecordIn(
            static_cast<const ConstructorCompleteRouteModel &>(step).locFields(), language);
    }
    throw std::logic_error("unknown excursion step kind");
}

} // namespace

LanguageSet getPossibleExcursionLanguages(const ConstructorCompleteExcursionModel &excursion)
{
    const ExcursionSteps &steps = excursion.excursionSteps();
    if (steps.isEmpty())
        return {};
    // Example: if the first step has en and ru and the second only en, the set becomes en. A third
    // step with en and de then passes the all_of check and leaves it unchanged.
    LanguageSet languages = stepLanguages(*steps.constFirst());
    for (qsizetype i = 1; i < steps.size(); ++i) {
        // Most steps have every language still in the set: then no set is made for them.
        const ConstructorExcursionStep &step = *steps.at(i);
        // all_of is true on an empty set, so once no language is left, no further step sets are
        // built.
        if (!std::all_of(languages.begin(), languages.end(),
                [&](const QString &language) { return stepHasLanguage(step, language); }))
            languages = languages.intersected(stepLanguages(step));
    }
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

// This reads name records rather than step content, so it can hold languages that are absent from
// the museum's available languages.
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
