/*
 * Shows one transient label per window. show() reuses the window's existing message, found as a
 * direct child by object name, sets its text, places it and restarts a 4-second single-shot timer
 * that deletes it. The message filters its window's resize events to place itself again. place()
 * centres it near the bottom and pushes it upward past any visible button it would overlap.
 */
#include "briefmessage.h"

#include <QAbstractButton>
#include <QEvent>
#include <QTimer>

namespace velko {

BriefMessage::BriefMessage(QWidget *window)
    : QLabel(window)
{
    setObjectName(QStringLiteral("briefMessage"));
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Clicks go to what lies under the message; it only informs.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(QStringLiteral("QLabel#briefMessage { background: #323232; color: white;"
                                 " padding: 14px 20px; border-radius: 4px; font-size: 14px; }"));
    window->installEventFilter(this);
}

BriefMessage *BriefMessage::current(QWidget *anyWidgetInWindow)
{
    return anyWidgetInWindow->window()->findChild<BriefMessage *>(
        QStringLiteral("briefMessage"), Qt::FindDirectChildrenOnly);
}

BriefMessage *BriefMessage::show(QWidget *anyWidgetInWindow, const QString &text)
{
    QWidget *window = anyWidgetInWindow->window();
    BriefMessage *message = current(anyWidgetInWindow);
    if (!message)
        message = new BriefMessage(window);
    message->setText(text);
    message->place();
    message->QLabel::show();
    message->raise();
    // The timer is the message's own child, so each show() restarts the 4 seconds from the newest
    // text. Once deleteLater runs, the next show() builds a new message.
    auto *timer = message->findChild<QTimer *>();
    if (!timer) {
        timer = new QTimer(message);
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, message, &QObject::deleteLater);
    }
    timer->start(4000);
    return message;
}

bool BriefMessage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        place();
    // Returns false so the window still handles its own resize.
    return false;
}

void BriefMessage::place()
{
    const QWidget *window = parentWidget();
    // Window width less 40, capped at 640: a 500 px window gives 460.
    const int width = qMin(window->width() - 40, 640);
    setFixedWidth(width);
    adjustSize();
    // At the bottom of the window, lifted above every button it would cover there.
    QRect area((window->width() - width) / 2, window->height() - height() - 24, width, height());
    const auto buttons = window->findChildren<QAbstractButton *>();
    // Repeats until no button overlaps the area widened by 8 px above and below, or the top
    // reaches 0. Each overlap sets the bottom 12 px above that button: a button top at 560 moves
    // the bottom to 548, which may then meet another button.
    for (bool moved = true; moved && area.top() > 0;) {
        moved = false;
        for (const QAbstractButton *button : buttons) {
            // Hidden buttons and buttons inside other top-level windows, such as child dialogs, do
            // not count.
            if (!button->isVisibleTo(window) || button->window() != window)
                continue;
            const QRect shown(button->mapTo(window, QPoint(0, 0)), button->size());
            if (shown.intersects(area.adjusted(0, -8, 0, 8))) {
                area.moveBottom(shown.top() - 12);
                moved = true;
            }
        }
    }
    move(area.topLeft());
}

} // namespace velko
