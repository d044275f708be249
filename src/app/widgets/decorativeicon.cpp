#include "decorativeicon.h"

#include <QAccessible>
#include <QAction>
#include <QToolButton>

namespace velko {

namespace {
const char *const kDecorative = "velkoDecorativeIcon";
} // namespace

DecorativeIcon::DecorativeIcon(QWidget *button)
    : QAccessibleWidget(button, QAccessible::Graphic)
{ }

QAction *DecorativeIcon::add(
    QLineEdit *field, const QIcon &icon, QLineEdit::ActionPosition position)
{
    static const bool registered = [] {
        QAccessible::installFactory(&DecorativeIcon::factory);
        return true;
    }();
    Q_UNUSED(registered);
    // Marked before the field makes its button, which may be looked at as soon as it exists.
    auto *action = new QAction(icon, QString(), field);
    action->setProperty(kDecorative, true);
    field->addAction(action, position);
    return action;
}

QAccessibleInterface *DecorativeIcon::factory(const QString &, QObject *object)
{
    // The field's icon button is of a private class; what it shows tells it apart.
    auto *button = qobject_cast<QToolButton *>(object);
    if (button && button->defaultAction()
        && button->defaultAction()->property(kDecorative).toBool())
        return new DecorativeIcon(button);
    return nullptr;
}

} // namespace velko
