#pragma once

#include "app/cards/constructorselectioncard.h"
#include "core/documents/constructorpartialexcursionstep.h"

namespace velko {

// A card of the step dialog: one exhibit or route that can become a step, by its alias (or its
// index when it has none), with the icon of its kind.
class ConstructorExcursionStepSelectionCard : public ConstructorSelectionCard
{
    Q_OBJECT

public:
    ConstructorExcursionStepSelectionCard(ConstructorPartialExcursionStep step, bool selected,
        const QString &title, std::function<void()> onTap, QWidget *parent = nullptr);

    const ConstructorPartialExcursionStep &step() const { return m_step; }

private:
    ConstructorPartialExcursionStep m_step;
};

} // namespace velko
