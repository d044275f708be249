#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QKeyEvent;
class QToolButton;
class QUndoGroup;
class QWidget;

namespace velko {

// The undo and redo of one editor over its history (a QUndoGroup, whose active stack is the
// history of what the editor shows): Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y anywhere in the owner
// widget, and pairs of tool buttons whose tooltips name the step ("Undo delete module (Ctrl+Z)").
// In a text field of the owner the same keys go to the history too, not to the field's own
// undo: the history holds the field's typing as well, along with every other edit.
class UndoControls : public QObject
{
    Q_OBJECT

public:
    UndoControls(QUndoGroup *group, QWidget *owner);

    // A new undo and redo button, following the group from now on.
    std::pair<QToolButton *, QToolButton *> makeButtons();
    QString undoToolTip() const;
    QString redoToolTip() const;

    // The keys of undo and of redo.
    static QList<QKeySequence> undoKeys();
    static QList<QKeySequence> redoKeys();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    void followFocus(QWidget *now);

    QUndoGroup *m_group;
    QWidget *m_owner;
    QList<QPointer<QToolButton>> m_undoButtons;
    QList<QPointer<QToolButton>> m_redoButtons;
};

} // namespace velko
