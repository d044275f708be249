#include "firstframeprobe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

FirstFrameProbe::FirstFrameProbe(QWidget *content)
    : QObject(content)
    , m_content(content)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool FirstFrameProbe::eventFilter(QObject *watched, QEvent *event)
{
    // The host's own empty view paints before the library is loaded; only the library's widgets
    // count.
    if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType() && watched != m_content
        && m_content->isAncestorOf(static_cast<QWidget *>(watched))) {
        m_seen = true;
        QCoreApplication::instance()->removeEventFilter(this);
        // Reported once the whole frame this paint belongs to has been drawn and flushed.
        QTimer::singleShot(0, this, [] {
            std::fputs("first-frame\n", stdout);
            std::fflush(stdout);
        });
    }
    return QObject::eventFilter(watched, event);
}
