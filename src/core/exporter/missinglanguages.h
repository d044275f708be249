#pragma once

#include "core/documents/excursionstepkind.h"
#include "core/exporter/orderedtextset.h"

#include <QList>
#include <QString>

namespace velko {

class ConstructorCompleteExcursionModel;
class ConstructorCompleteMuseumModel;
class ConstructorPartialExcursionModel;
class S;

// A step of an excursion as the author knows it: an exhibit or a route at a position (from 0)
// of the exhibit or route list.
struct StepReference
{
    ExcursionStepKind kind = ExcursionStepKind::exhibit;
    int index = 0;
    bool operator==(const StepReference &) const = default;
};

// A language of the project in which an excursion is not offered, with the steps that lack
// content in it (so the author sees what to translate).
struct MissingLanguage
{
    QString language;
    QList<StepReference> steps;
    bool operator==(const MissingLanguage &) const = default;
};

// The project's languages as the publication sees them: the museum's name languages, the
// chosen excursions' name languages, then the languages of their steps, in first-seen order.
LanguageSet getProjectLanguages(const ConstructorCompleteMuseumModel &museum,
    const QList<ConstructorCompleteExcursionModel> &excursions);

// Each project language outside the excursion's set, in project order, with the steps (in step
// order) that have no content in it. The document gives the steps' positions in their lists.
QList<MissingLanguage> getMissingLanguages(const ConstructorPartialExcursionModel &document,
    const ConstructorCompleteExcursionModel &excursion, const LanguageSet &projectLanguages);

// "ru: exhibit 3, route 1".
QString describeMissingLanguage(const MissingLanguage &missing, const S &s);

} // namespace velko
