/*
 * Works out, for each chosen excursion, which project languages it is not offered in and which of
 * its steps lack content in them, and words that for the author. Project languages start from the
 * possible museum page languages and grow with every step record. getMissingLanguages subtracts
 * the excursion's possible languages and names each lacking step by its position in the partial
 * document.
 */
#include "core/exporter/missinglanguages.h"

#include "core/complete/constructorcompleteexcursionmodel.h"
#include "core/complete/constructorcompleteexhibitmodel.h"
#include "core/complete/constructorcompletemuseummodel.h"
#include "core/complete/constructorcompleteroutemodel.h"
#include "core/documents/constructorpartialexcursionmodel.h"
#include "core/exporter/publicationlanguages.h"
#include "core/l10n/s.h"

namespace velko {

namespace {

LanguageSet languagesOf(const ConstructorExcursionStep &step)
{
    // Any step that is not an exhibit is read as a route.
    if (step.kind() == ExcursionStepKind::exhibit)
        return getLocFieldLanguages(
            static_cast<const ConstructorCompleteExhibitModel &>(step).locFields());
    return getLocFieldLanguages(
        static_cast<const ConstructorCompleteRouteModel &>(step).locFields());
}

template <typename T>
void addRecordLanguages(LanguageSet &languages, const QList<Localization<T>> &records)
{
    for (const Localization<T> &record : records)
        languages.add(record.language);
}

} // namespace

LanguageSet getProjectLanguages(const ConstructorCompleteMuseumModel &museum,
    const QList<ConstructorCompleteExcursionModel> &excursions)
{
    // Page languages come first, so they lead the project order and step languages follow.
    LanguageSet languages = getPossibleMuseumPageLanguages(museum, excursions);
    for (const ConstructorCompleteExcursionModel &excursion : excursions) {
        // Added record by record: a set per step would be made for nothing.
        for (const ExcursionStepPtr &step : excursion.excursionSteps()) {
            if (step->kind() == ExcursionStepKind::exhibit)
                addRecordLanguages(languages,
                    static_cast<const ConstructorCompleteExhibitModel &>(*step).locFields());
            else
                addRecordLanguages(languages,
                    static_cast<const ConstructorCompleteRouteModel &>(*step).locFields());
        }
    }
    return languages;
}

QList<MissingLanguage> getMissingLanguages(const ConstructorPartialExcursionModel &document,
    const ConstructorCompleteExcursionModel &excursion, const LanguageSet &projectLanguages)
{
    const LanguageSet absent = projectLanguages.without(getPossibleExcursionLanguages(excursion));
    // Nothing is absent, so the steps are not scanned at all.
    if (absent.isEmpty())
        return {};
    const ExcursionSteps &steps = excursion.excursionSteps();
    QList<LanguageSet> stepLanguages;
    // Computed once per step and reused for every absent language.
    for (const ExcursionStepPtr &step : steps)
        stepLanguages.append(languagesOf(*step));

    QList<MissingLanguage> missing;
    for (const QString &language : absent) {
        MissingLanguage entry{language, {}};
        for (qsizetype i = 0; i < steps.size(); ++i) {
            if (stepLanguages.at(i).contains(language))
                continue;
            // Complete and partial steps are paired by position; the partial step gives the index
            // in the exhibit or route list that the author sees.
            const auto &reference = document.excursionSteps().value(i);
            entry.steps.append({steps.at(i)->kind(), reference.excursionIndex()});
        }
        // Added even when its step list is empty, that is, when every step has the language.
        missing.append(entry);
    }
    return missing;
}

QString describeMissingLanguage(const MissingLanguage &missing, const S &s)
{
    QStringList steps;
    for (const StepReference &step : missing.steps) {
        steps.append(step.kind == ExcursionStepKind::exhibit
                ? s.missingLanguageExhibitStep(step.index)
                : s.missingLanguageRouteStep(step.index));
    }
    return s.missingLanguageSteps(missing.language, steps.join(QStringLiteral(", ")));
}

} // namespace velko
