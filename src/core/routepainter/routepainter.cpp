/*
 * Computes one layout for a picture and its pin raster and draws it. scale picks the fitting
 * factor, pictureRect anchors the scaled picture at the top-left, and routeRect centres the scaled
 * pin on the offset point. Both paint overloads use that layout. render draws at the picture's own
 * size onto a transparent canvas.
 */
#include "routepainter.h"

#include <QPainter>

#include <algorithm>

namespace velko {

RoutePainter::RoutePainter(QImage picture, QImage route, QPointF routeOffset)
    : m_picture(std::move(picture))
    , m_route(std::move(route))
    , m_routeOffset(routeOffset)
{ }

double RoutePainter::scale(QSize picture, QSizeF canvas)
{
    // An empty picture gives scale 0, so both rectangles collapse to zero size instead of dividing
    // by zero.
    if (picture.isEmpty())
        return 0;
    // For a 400x200 picture on a 200x200 canvas: min(200/200, 200/400) = 0.5, so the picture is
    // drawn 200x100.
    return std::min(canvas.height() / picture.height(), canvas.width() / picture.width());
}

QRectF RoutePainter::pictureRect(QSize picture, QSizeF canvas)
{
    const double s = scale(picture, canvas);
    return QRectF(0, 0, picture.width() * s, picture.height() * s);
}

QRectF RoutePainter::routeRect(QSize picture, QSize route, QPointF routeOffset, QSizeF canvas)
{
    const double s = scale(picture, canvas);
    // The centre is a fraction of the whole canvas, not of the drawn picture. Offset (0.5, 0.5) on
    // a 200x200 canvas puts the pin at (100, 100) even when the picture covers only 200x100.
    const QPointF centre(routeOffset.x() * canvas.width(), routeOffset.y() * canvas.height());
    const QSizeF size(route.width() * s, route.height() * s);
    return QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size);
}

void RoutePainter::paint(QPainter &painter, QSizeF canvas) const
{
    paint(painter, canvas, m_picture, m_route);
}

void RoutePainter::paint(
    QPainter &painter, QSizeF canvas, const QImage &pictureLook, const QImage &routeLook) const
{
    // A null picture draws nothing, not even the route.
    if (m_picture.isNull())
        return;
    const QRectF pictureTarget = pictureRect(m_picture.size(), canvas);
    // Images drawn at their own size land pixel for pixel; filtering matters only when scaled.
    painter.setRenderHint(
        QPainter::SmoothPixmapTransform, pictureTarget.size() != QSizeF(pictureLook.size()));
    painter.drawImage(pictureTarget, pictureLook);
    if (m_route.isNull() || routeLook.isNull())
        return;
    const QRectF routeTarget = routeRect(m_picture.size(), m_route.size(), m_routeOffset, canvas);
    painter.setRenderHint(
        QPainter::SmoothPixmapTransform, routeTarget.size() != QSizeF(routeLook.size()));
    painter.drawImage(routeTarget, routeLook);
}

QImage RoutePainter::render() const
{
    // Here the canvas is the picture's own size, so scale is 1: the picture and pin land pixel for
    // pixel without smoothing.
    QImage canvas(m_picture.size(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    paint(painter, m_picture.size());
    painter.end();
    return canvas;
}

} // namespace velko
