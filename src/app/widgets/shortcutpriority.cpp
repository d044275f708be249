/*
 * Gives one shortcut precedence over focused fields through an application-wide event filter whose
 * parent is the shortcut, so the filter is deleted with it. On a ShortcutOverride that exactly
 * matches one of the shortcut's keys, the filter swallows the event.
 */
#include "shortcutpriority.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QWidget>

namespace velko {

ShortcutPriority::ShortcutPriority(QShortcut *shortcut)
    : QObject(shortcut)
    , m_shortcut(shortcut)
{
    qApp->installEventFilter(this);
}

void ShortcutPriority::give(QShortcut *shortcut)
{
    new ShortcutPriority(shortcut);
}

bool ShortcutPriority::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride || !m_shortcut->isEnabled())
        return false;
    const auto *press = static_cast<QKeyEvent *>(event);
    const QKeySequence pressed(press->keyCombination());
    auto *field = qobject_cast<QWidget *>(watched);
    auto *owner = qobject_cast<QWidget *>(m_shortcut->parent());
    // Only a key pressed in a widget of the owner's window counts, and only while that owner is
    // visible; fields of other windows keep their keys.
    if (!field || !owner || !owner->isVisible() || field->window() != owner->window())
        return false;
    for (const QKeySequence &key : m_shortcut->keys()) {
        // Not delivered: the field does not claim the key, and the shortcut map tries it.
        if (key.matches(pressed) == QKeySequence::ExactMatch)
            return true;
    }
    return false;
}

} // namespace velko
