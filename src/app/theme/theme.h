#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QApplication;
class QPainter;

namespace velko {

// The one dark colour scheme of the tool. Views use the roles, not the values.
struct Theme
{
    static inline const QColor primary = Qt::black;
    static inline const QColor onPrimary = Qt::white;
    static inline const QColor secondary = QColor(0x48, 0xD1, 0xCC);
    static inline const QColor onSecondary = Qt::black;
    static inline const QColor error = QColor(0xD7, 0x0D, 0x0D);
    static inline const QColor onError = Qt::black;
    static inline const QColor background = Qt::black;
    static inline const QColor onBackground = Qt::white;
    static inline const QColor surface = Qt::black;
    static inline const QColor onSurface = Qt::white;
    // The guide application's own brand colour: picture fades, number chips, the player.
    static inline const QColor primaryColor = Qt::black;

    // The mark of the control that has the keyboard focus: a ring in a border of its own around
    // the control's fill, so it stands out against the window behind as much as against the fill.
    static constexpr int focusWidth = 2;
    // The ring's colour around a control filled with the given colour: secondary, or onPrimary
    // around a control that is itself in secondary.
    static QColor focusColor(const QColor &fill = background);
    // Draws the ring just inside the rectangle, with corners of the given radius (a circle when
    // the radius is half the side).
    static void paintFocusRing(
        QPainter &painter, const QRectF &rect, double radius, const QColor &fill = background);

    // Applies palette, style sheet and font to the whole application. Built once by the root.
    static void apply(QApplication &application);
    static QString styleSheet();
};

} // namespace velko
