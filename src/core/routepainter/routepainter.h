#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace velko {

// Draws a route picture with the pin raster on it: the picture scaled evenly into the canvas
// from its top-left corner, and the pin raster, scaled the same way, centred on the chosen point.
// The screen and the saved file both draw through it.
class RoutePainter
{
public:
    RoutePainter(QImage picture, QImage route, QPointF routeOffset);

    // The picture's scale on a canvas: the largest that fits both ways.
    static double scale(QSize picture, QSizeF canvas);
    static QRectF pictureRect(QSize picture, QSizeF canvas);
    // routeOffset holds the pin's centre as fractions of the canvas's width and height.
    static QRectF routeRect(QSize picture, QSize route, QPointF routeOffset, QSizeF canvas);

    void paint(QPainter &painter, QSizeF canvas) const;
    // The same layout, drawing stand-ins for the two images, such as copies already scaled for
    // the screen: each is stretched over the place of the image it stands for.
    void paint(
        QPainter &painter, QSizeF canvas, const QImage &pictureLook, const QImage &routeLook) const;

    // The picture at its own size with the pin on it, as it is saved.
    QImage render() const;

private:
    QImage m_picture;
    QImage m_route;
    QPointF m_routeOffset;
};

} // namespace velko
