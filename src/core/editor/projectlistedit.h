#pragma once

#include "core/documents/constructorpartialexcursionmodel.h"
#include "core/models/formfields.h"

#include <QList>
#include <QString>

#include <optional>

namespace velko {

// Deleting, restoring and duplicating items of the project's lists without changing what any
// excursion step names. Steps name exhibits and routes by their position in the list, so taking
// an exhibit (or route) out moves every later one down by one: the steps that named a later one
// are renumbered with it, and the steps that named the one taken out are removed and recorded, so
// that putting the item back can renumber the steps up again and put those steps back in their
// places, over the excursions as they are then.
class ProjectListEdit
{
public:
    using Excursions = QList<ConstructorPartialExcursionModel>;

    // A step of an excursion, both by position.
    struct StepPlace
    {
        int excursion = 0;
        int step = 0;
        bool operator==(const StepPlace &) const = default;
    };
    // A step removed with the item it named: where it was and what it was. The excursion's ID
    // makes sure it only ever goes back into the same excursion.
    struct RemovedStep
    {
        StepPlace place;
        int excursionID = 0;
        ConstructorPartialExcursionStep step;
        bool operator==(const RemovedStep &) const = default;
    };
    using Removal = QList<RemovedStep>;

    // The steps that name the item at the position, excursion by excursion, in step order.
    static QList<StepPlace> stepsNaming(
        const Excursions &excursions, ExcursionStepKind kind, int position);

    // The item at the position left its list: its steps are removed (and returned), the steps of
    // the items after it renumbered down.
    static Removal removeItem(Excursions &excursions, ExcursionStepKind kind, int position);

    // The item came back at the position: the steps of the items from there on are renumbered up
    // and the removed steps put back where they were. A step whose excursion is gone (or another
    // now stands at its position) stays away.
    static void restoreItem(
        Excursions &excursions, ExcursionStepKind kind, int position, const Removal &removal);

    // The form values of a copy: the alias gets the copy mark; without an alias the copy is named
    // after the number the original's card shows.
    static FormFields copiedFields(
        const FormFields &fields, const QString &aliasField, int position);
};

} // namespace velko
