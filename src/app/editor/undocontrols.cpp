/*
 * Routes undo and redo for an editor window to a QUndoGroup, whose active stack decides which
 * history answers. Window-wide shortcuts and any buttons made by makeButtons call the group, and
 * refresh keeps the buttons' enabled state, tooltips and accessible text in step with the group's
 * signals and the interface language. Text fields inside the owner get this object as event filter
 * when they gain focus, so undo and redo keys typed in them reach the group rather than the
 * field's own undo.
 */
#include "undocontrols.h"

#include "app/theme/assets.h"
#include "app/theme/theme.h"
#include "core/l10n/s.h"
#include "documenteditcommand.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextEdit>
#include <QToolButton>
#include <QUndoGroup>
#include <QUndoStack>

namespace velko {

namespace {

// Widgets that keep an undo of their own and would answer the undo keys themselves.
bool isTextField(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QTextEdit *>(widget)
        || qobject_cast<const QPlainTextEdit *>(widget)
        || qobject_cast<const QAbstractSpinBox *>(widget);
}

bool matchesAny(const QKeyEvent *event, const QList<QKeySequence> &keys)
{
    // The press becomes a one-chord sequence, so a binding of several chords never matches it.
    const QKeySequence pressed(event->keyCombination());
    return std::any_of(
        keys.cbegin(), keys.cend(), [&pressed](const QKeySequence &key) { return key == pressed; });
}

// The name of the step the command makes, in the interface language now.
QString stepName(const QUndoCommand *command)
{
    // Any other command falls back to the text it was given; a null command gives an empty name,
    // which the tooltips treat as no step.
    if (const auto *edit = dynamic_cast<const DocumentEditCommand *>(command))
        return edit->name();
    return command ? command->text() : QString();
}

QString withShortcut(const QString &text, const QList<QKeySequence> &keys)
{
    // Only the first binding is shown, in the platform's notation; for redo that is Ctrl+Shift+Z,
    // which redoKeys puts first.
    return keys.isEmpty()
        ? text
        : QStringLiteral("%1 (%2)").arg(text, keys.constFirst().toString(QKeySequence::NativeText));
}

} // namespace

UndoControls::UndoControls(QUndoGroup *group, QWidget *owner)
    : QObject(owner)
    , m_group(group)
    , m_owner(owner)
{
    // Window-wide, as the editor's other keys: Ctrl+Z works wherever the focus is (the tab bar,
    // the preview, or nowhere after a deleted card's question). Only a shown editor's keys
    // answer, since a shortcut of a hidden widget never does.
    auto *undo = new QShortcut(owner);
    // The whole list is set, so every binding activates the shortcut, not only the first.
    undo->setKeys(undoKeys());
    undo->setContext(Qt::WindowShortcut);
    connect(undo, &QShortcut::activated, m_group, &QUndoGroup::undo);
    auto *redo = new QShortcut(owner);
    redo->setKeys(redoKeys());
    redo->setContext(Qt::WindowShortcut);
    connect(redo, &QShortcut::activated, m_group, &QUndoGroup::redo);

    connect(m_group, &QUndoGroup::canUndoChanged, this, &UndoControls::refresh);
    connect(m_group, &QUndoGroup::canRedoChanged, this, &UndoControls::refresh);
    connect(m_group, &QUndoGroup::undoTextChanged, this, &UndoControls::refresh);
    connect(m_group, &QUndoGroup::redoTextChanged, this, &UndoControls::refresh);
    connect(m_group, &QUndoGroup::activeStackChanged, this, &UndoControls::refresh);
    // Filters are installed as fields gain focus, so fields made after these controls are covered
    // too.
    connect(qApp, &QApplication::focusChanged, this,
        [this](QWidget *, QWidget *now) { followFocus(now); });
    // Watching the owner lets refresh run on LanguageChange, so tooltips and names are worded
    // anew.
    owner->installEventFilter(this);
}

QList<QKeySequence> UndoControls::undoKeys()
{
    return QKeySequence::keyBindings(QKeySequence::Undo);
}

QList<QKeySequence> UndoControls::redoKeys()
{
    // Ctrl+Shift+Z first (the tooltips name it), then the platform's own, and Ctrl+Y everywhere.
    QList<QKeySequence> keys{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
    QList<QKeySequence> others = QKeySequence::keyBindings(QKeySequence::Redo);
    others.append(QKeySequence(Qt::CTRL | Qt::Key_Y));
    // Duplicates are skipped, so a platform whose own Redo is already Ctrl+Shift+Z or Ctrl+Y lists
    // it once.
    for (const QKeySequence &key : std::as_const(others)) {
        if (!keys.contains(key))
            keys.append(key);
    }
    return keys;
}

std::pair<QToolButton *, QToolButton *> UndoControls::makeButtons()
{
    // The buttons are made without a parent for the caller to place; the lists hold QPointers, so
    // refresh skips any button deleted since.
    const auto make = [](const char *name, const QString &icon) {
        auto *button = new QToolButton;
        button->setObjectName(QLatin1String(name));
        button->setIcon(materialIcon(icon, Theme::onPrimary));
        button->setIconSize(QSize(24, 24));
        button->setAutoRaise(true);
        button->setCursor(Qt::PointingHandCursor);
        return button;
    };
    QToolButton *undo = make("undoButton", QStringLiteral("undo"));
    QToolButton *redo = make("redoButton", QStringLiteral("redo"));
    connect(undo, &QToolButton::clicked, m_group, &QUndoGroup::undo);
    connect(redo, &QToolButton::clicked, m_group, &QUndoGroup::redo);
    m_undoButtons << undo;
    m_redoButtons << redo;
    // Refreshed at once so a new button starts with the group's state rather than enabled by
    // default.
    refresh();
    return {undo, redo};
}

QString UndoControls::undoToolTip() const
{
    const S s;
    const QUndoStack *stack = m_group->activeStack();
    // Undo reverts the command just below the index: with index 3, that is command(2).
    const QString step
        = stack && stack->canUndo() ? stepName(stack->command(stack->index() - 1)) : QString();
    // Without a step name the plain word is used, still followed by the shortcut.
    return withShortcut(step.isEmpty() ? s.undo() : s.undoAction(step), undoKeys());
}

QString UndoControls::redoToolTip() const
{
    const S s;
    const QUndoStack *stack = m_group->activeStack();
    // Redo replays the command at the index itself: with index 3 of 5 commands, command(3).
    const QString step
        = stack && stack->canRedo() ? stepName(stack->command(stack->index())) : QString();
    return withShortcut(step.isEmpty() ? s.redo() : s.redoAction(step), redoKeys());
}

void UndoControls::refresh()
{
    const S s;
    const auto show = [](const QList<QPointer<QToolButton>> &buttons, bool enabled,
                          const QString &name, const QString &toolTip) {
        for (QToolButton *button : buttons) {
            if (!button)
                continue;
            button->setEnabled(enabled);
            button->setToolTip(toolTip);
            button->setAccessibleName(name);
            button->setAccessibleDescription(toolTip);
        }
    };
    // The accessible name stays the plain word, while the tooltip, repeated as accessible
    // description, names the step.
    show(m_undoButtons, m_group->canUndo(), s.undo(), undoToolTip());
    show(m_redoButtons, m_group->canRedo(), s.redo(), redoToolTip());
}

// Only text fields inside the owner are filtered; a field of another window keeps its own keys.
void UndoControls::followFocus(QWidget *now)
{
    // A text field's own undo would undo only its last typing, out of step with the history.
    if (now && isTextField(now) && m_owner->isAncestorOf(now))
        now->installEventFilter(this);
}

bool UndoControls::eventFilter(QObject *watched, QEvent *event)
{
    // Events of the owner itself are watched only for language changes and always passed on.
    if (watched == m_owner) {
        if (event->type() == QEvent::LanguageChange)
            refresh();
        return QObject::eventFilter(watched, event);
    }
    // ShortcutOverride comes first and is claimed below; the KeyPress that follows does the work.
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *widget = qobject_cast<QWidget *>(watched);
    // Checked on every event, since the filter stays on a field after the focus leaves it.
    if (!widget || !m_owner->isAncestorOf(widget))
        return QObject::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    const bool undo = matchesAny(key, undoKeys());
    // Undo is tested first, so a key in both lists counts as undo only.
    const bool redo = !undo && matchesAny(key, redoKeys());
    if (!undo && !redo)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::ShortcutOverride) {
        // The key comes to the field as a key press, handled below, and to no shortcut.
        event->accept();
        return true;
    }
    if (undo)
        m_group->undo();
    else
        m_group->redo();
    // Consuming the press keeps the field from also running its own undo on the same key.
    return true;
}

} // namespace velko
