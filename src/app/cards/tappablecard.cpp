/*
 * Runs the card's callback on a left-button release inside it or on Enter, Return or Space, and
 * repaints as the pointer enters and leaves. tap() and the event handlers call the same callback,
 * so a screen reader's press acts like a click.
 */
#include "tappablecard.h"

#include "accessibletappablecard.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>

namespace velko {

TappableCard::TappableCard(std::function<void()> onTap, QWidget *parent)
    : QWidget(parent)
    , m_onTap(std::move(onTap))
{
    // Installs the accessibility factory once per process, on the first card made.
    static const bool registered = [] {
        QAccessible::installFactory(&AccessibleTappableCard::factory);
        return true;
    }();
    Q_UNUSED(registered);
}

void TappableCard::tap()
{
    if (m_onTap)
        m_onTap();
}

void TappableCard::mouseReleaseEvent(QMouseEvent *event)
{
    // A press dragged off the card before release does not count as a tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())
        && m_onTap)
        m_onTap();
    QWidget::mouseReleaseEvent(event);
}

void TappableCard::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
            || event->key() == Qt::Key_Space)
        && m_onTap) {
        m_onTap();
        // A handled key is not passed on, so it does not reach the parent widget.
        return;
    }
    QWidget::keyPressEvent(event);
}

void TappableCard::enterEvent(QEnterEvent *event)
{
    // The flag is read by subclasses' painting through isHovered().
    m_hovered = true;
    update();
    QWidget::enterEvent(event);
}

void TappableCard::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QWidget::leaveEvent(event);
}

} // namespace velko
