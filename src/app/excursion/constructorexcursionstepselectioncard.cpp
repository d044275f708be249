/*
 * Builds a step card: the base selection card gets the icon of the step's kind, and the card keeps
 * the step so the dialog can compare it with its choice.
 */
#include "constructorexcursionstepselectioncard.h"

#include "excursionsteptitle.h"

namespace velko {

ConstructorExcursionStepSelectionCard::ConstructorExcursionStepSelectionCard(
    ConstructorPartialExcursionStep step, bool selected, const QString &title,
    std::function<void()> onTap, QWidget *parent)
    : ConstructorSelectionCard(
        selected, title, excursionStepIcon(step.excursionStepKind()), std::move(onTap), parent)
    , m_step(step)
{
    setObjectName(QStringLiteral("stepSelectionCard_%1_%2")
                      .arg(excursionStepKindName(step.excursionStepKind()))
                      .arg(step.excursionIndex()));
}

} // namespace velko
