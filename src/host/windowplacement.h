#pragma once

#include <QList>
#include <QRect>

class QSettings;
class QWidget;

// Where the author left the window: its size, position and state, kept in the program's settings
// and given back at the next start. A place no screen shows any more (a screen unplugged, a
// smaller desktop) is not given back: the window keeps the place it was made with.
class WindowPlacement
{
public:
    static constexpr const char *kGeometryKey = "window/geometry";
    static constexpr const char *kFrameKey = "window/frame";
    // How much of the window must show on one screen for the author to take hold of it.
    static constexpr QSize kReachable{120, 40};

    // Gives the window its kept place, when there is one and a screen shows it; true when it did.
    static bool restore(QWidget *window, QSettings &settings);
    static void save(const QWidget *window, QSettings &settings);

    // Whether enough of the frame (the window with its title bar) shows on one of the screens.
    static bool isReachable(const QRect &frame, const QList<QRect> &screens);
};
