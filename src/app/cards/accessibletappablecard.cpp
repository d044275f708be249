/*
 * Shows a TappableCard to accessibility tools as a button whose press action calls the card's
 * tap(); every other action goes to QAccessibleWidget.
 */
#include "accessibletappablecard.h"

#include "tappablecard.h"

namespace velko {

AccessibleTappableCard::AccessibleTappableCard(TappableCard *card)
    : QAccessibleWidget(card, QAccessible::Button)
{ }

QStringList AccessibleTappableCard::actionNames() const
{
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void AccessibleTappableCard::doAction(const QString &actionName)
{
    if (actionName == pressAction())
        static_cast<TappableCard *>(widget())->tap();
    else
        QAccessibleWidget::doAction(actionName);
}

QAccessibleInterface *AccessibleTappableCard::factory(const QString &, QObject *object)
{
    // Gives null for any object that is not a TappableCard, so QAccessible tries its other
    // factories.
    if (auto *card = qobject_cast<TappableCard *>(object))
        return new AccessibleTappableCard(card);
    return nullptr;
}

} // namespace velko
