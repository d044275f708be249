#include "routepainter.h"

#include <QPainter>

#include <algorithm>

namespace velko {

RoutePainter::RoutePainter(QImage picture, QImage route, QPointF routeOffset)
    : m_picture(std::move(picture))
    , m_route(std::move(route))
    , m_routeOffset(routeOffset)
{
}

double RoutePainter::scale(QSize picture, QSizeF canvas)
{
    if (picture.isEmpty())
        return 0;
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
    const QPointF centre(routeOffset.x() * canvas.width(), routeOffset.y() * canvas.height());
    const QSizeF size(route.width() * s, route.height() * s);
    return QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size);
}

void RoutePainter::paint(QPainter &painter, QSizeF canvas) const
{
    if (m_picture.isNull())
        return;
    // At scale 1 (the saved file) the images land pixel for pixel; filtering matters only when
    // they are scaled.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, scale(m_picture.size(), canvas) != 1);
    painter.drawImage(pictureRect(m_picture.size(), canvas), m_picture);
    if (!m_route.isNull())
        painter.drawImage(routeRect(m_picture.size(), m_route.size(), m_routeOffset, canvas),
                          m_route);
}

QImage RoutePainter::render() const
{
    QImage canvas(m_picture.size(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    paint(painter, m_picture.size());
    painter.end();
    return canvas;
}

} // namespace velko
