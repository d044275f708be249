#pragma once

#include <QObject>

class QShortcut;

namespace velko {

// Lets a window's shortcut win over the keys a text field keeps for itself: on X11 a line edit
// takes Ctrl+D as "delete the next character", so the editor's Ctrl+D would never run while
// the author types. Once given, the field no longer claims the shortcut's key while the
// shortcut is enabled and its widget shown; any other key stays the field's.
class ShortcutPriority : public QObject
{
    Q_OBJECT

public:
    // Lives as long as the shortcut.
    static void give(QShortcut *shortcut);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ShortcutPriority(QShortcut *shortcut);

    QShortcut *m_shortcut;
};

} // namespace velko
