/*
 * Saves the window's geometry blob and its frame rectangle under two settings keys. The blob is
 * restored only when both are stored and the frame still shows enough on some screen.
 */
#include "windowplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

bool WindowPlacement::restore(QWidget *window, QSettings &settings)
{
    const QByteArray geometry = settings.value(QLatin1String(kGeometryKey)).toByteArray();
    const QRect frame = settings.value(QLatin1String(kFrameKey)).toRect();
    if (geometry.isEmpty() || !frame.isValid())
        return false;
    QList<QRect> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    if (!isReachable(frame, screens))
        return false;
    return window->restoreGeometry(geometry);
}

void WindowPlacement::save(const QWidget *window, QSettings &settings)
{
    settings.setValue(QLatin1String(kGeometryKey), window->saveGeometry());
    settings.setValue(QLatin1String(kFrameKey), window->frameGeometry());
}

bool WindowPlacement::isReachable(const QRect &frame, const QList<QRect> &screens)
{
    for (const QRect &screen : screens) {
        // Example: an 800x600 frame at x 1870 on a 1920-wide screen overlaps it only 50 pixels
        // across, under 120, so that screen does not count.
        const QRect shown = frame.intersected(screen);
        if (shown.width() >= kReachable.width() && shown.height() >= kReachable.height())
            return true;
    }
    return false;
}
