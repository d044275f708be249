#pragma once

#include <QAccessibleWidget>

namespace velko {

class TappableCard;

// How a screen reader sees a card: a button named by the card (its title, or its number) that
// can be pressed, rather than an unnamed pane that takes the focus.
class AccessibleTappableCard : public QAccessibleWidget
{
public:
    explicit AccessibleTappableCard(TappableCard *card);

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

    // Registered with QAccessible once, by the first card made.
    static QAccessibleInterface *factory(const QString &className, QObject *object);
};

} // namespace velko
