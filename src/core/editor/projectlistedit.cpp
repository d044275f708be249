/*
 * Renumbers excursion steps that name list items by position when an item is removed or put back.
 * removeItem takes out every step of the kind naming the position and records its excursion, step
 * index and excursion ID. It then moves later positions of that kind down by one. restoreItem
 * moves positions at or above the place up by one, then reinserts the recorded steps. Steps of
 * other kinds are never touched. copiedFields gives a duplicate an alias derived from the
 * original's.
 */
#include "projectlistedit.h"

#include "core/l10n/s.h"

#include <algorithm>

namespace velko {

namespace {

bool names(const ConstructorPartialExcursionStep &step, ExcursionStepKind kind, int position)
{
    // Both kind and index must match; an exhibit and a route at the same position are different
    // items.
    return step.excursionStepKind() == kind && step.excursionIndex() == position;
}

// The steps of the kind naming a position from `from` on, moved by `by`.
QList<ConstructorPartialExcursionStep> shifted(
    const QList<ConstructorPartialExcursionStep> &steps, ExcursionStepKind kind, int from, int by)
{
    QList<ConstructorPartialExcursionStep> moved;
    moved.reserve(steps.size());
    for (const ConstructorPartialExcursionStep &step : steps) {
        // For example, with from 3 and by -1, steps naming 3 and 5 become 2 and 4, while one
        // naming 2 stays.
        const bool moves = step.excursionStepKind() == kind && step.excursionIndex() >= from;
        moved << (moves ? ConstructorPartialExcursionStep(kind, step.excursionIndex() + by) : step);
    }
    return moved;
}

ConstructorPartialExcursionModel withSteps(
    const ConstructorPartialExcursionModel &excursion, QList<ConstructorPartialExcursionStep> steps)
{
    return excursion.copyWith(std::nullopt, std::nullopt, std::move(steps));
}

} // namespace

QList<ProjectListEdit::StepPlace> ProjectListEdit::stepsNaming(
    const Excursions &excursions, ExcursionStepKind kind, int position)
{
    QList<StepPlace> places;
    for (int e = 0; e < excursions.size(); ++e) {
        const auto &steps = excursions.at(e).excursionSteps();
        for (int s = 0; s < steps.size(); ++s) {
            if (names(steps.at(s), kind, position))
                places << StepPlace{e, s};
        }
    }
    return places;
}

ProjectListEdit::Removal ProjectListEdit::removeItem(
    Excursions &excursions, ExcursionStepKind kind, int position)
{
    Removal removal;
    for (int e = 0; e < excursions.size(); ++e) {
        const ConstructorPartialExcursionModel &excursion = excursions.at(e);
        QList<ConstructorPartialExcursionStep> kept;
        const auto &steps = excursion.excursionSteps();
        for (int s = 0; s < steps.size(); ++s) {
            if (names(steps.at(s), kind, position))
                removal << RemovedStep{{e, s}, excursion.excursionID(), steps.at(s)};
            else
                kept << steps.at(s);
        }
        // Shifting from position + 1 comes after the steps naming the position are gone. So
        // removing 2 turns 3 into 2, and no kept step still names the removed item.
        kept = shifted(kept, kind, position + 1, -1);
        // Excursions whose steps did not change are left as they were; the caller compares before
        // and after to decide whether to write.
        if (kept != steps)
            excursions[e] = withSteps(excursion, kept);
    }
    return removal;
}

void ProjectListEdit::restoreItem(
    Excursions &excursions, ExcursionStepKind kind, int position, const Removal &removal)
{
    for (int e = 0; e < excursions.size(); ++e) {
        const auto &steps = excursions.at(e).excursionSteps();
        // The shift runs before reinsertion, so the restored steps, which still hold the original
        // position, are not moved as well.
        const auto moved = shifted(steps, kind, position, 1);
        if (moved != steps)
            excursions[e] = withSteps(excursions.at(e), moved);
    }
    // In step order, each goes back to the place it had among the steps before it.
    Removal ordered = removal;
    // Ascending order rebuilds the original layout: steps removed at 1 and 3 go back at 1 first,
    // then at 3.
    std::sort(ordered.begin(), ordered.end(), [](const RemovedStep &a, const RemovedStep &b) {
        return std::pair(a.place.excursion, a.place.step)
            < std::pair(b.place.excursion, b.place.step);
    });
    for (const RemovedStep &removed : ordered) {
        const int e = removed.place.excursion;
        // A record is skipped when its excursion is gone or its slot now holds an excursion with
        // another ID.
        if (e < 0 || e >= excursions.size()
            || excursions.at(e).excursionID() != removed.excursionID)
            continue;
        QList<ConstructorPartialExcursionStep> steps = excursions.at(e).excursionSteps();
        // Clamping keeps the insert in range when the excursion now has fewer steps; for example,
        // index 5 into three steps appends.
        steps.insert(std::clamp(removed.place.step, 0, int(steps.size())), removed.step);
        excursions[e] = withSteps(excursions.at(e), steps);
    }
}

FormFields ProjectListEdit::copiedFields(
    const FormFields &fields, const QString &aliasField, int position)
{
    // A blank alias names nothing either.
    const QString alias = fields.value(aliasField).toText().trimmed();
    // A blank alias falls back to the position; for example, position 4 gives "4" as the name
    // passed to copiedAlias.
    const QString name = alias.isEmpty() ? QString::number(position) : alias;
    FormFields copy = fields;
    copy.insert(aliasField, S().copiedAlias(name));
    return copy;
}

} // namespace velko
