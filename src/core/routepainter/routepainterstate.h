#pragma once

#include <QImage>
#include <QMetaType>
#include <QPointF>
#include <QString>

#include <memory>
#include <optional>
#include <variant>

namespace velko {

// Decoded images are shared, never changed, and compared by identity.
using SharedImage = std::shared_ptr<const QImage>;

// No picture yet.
struct RoutePainterInitial
{
    bool operator==(const RoutePainterInitial &) const = default;
};

// A picture is open with the pin on it.
class RoutePainterDrawing
{
public:
    RoutePainterDrawing(SharedImage picture, SharedImage route, QPointF routeOffset,
        double sizeMultiplier, QString picturePath)
        : m_picture(std::move(picture))
        , m_route(std::move(route))
        , m_routeOffset(routeOffset)
        , m_sizeMultiplier(sizeMultiplier)
        , m_picturePath(std::move(picturePath))
    { }

    const SharedImage &picture() const { return m_picture; }
    // The pin raster: the pin drawn into trunc(w · m) × trunc(h · m) pixels.
    const SharedImage &route() const { return m_route; }
    // The pin's centre as fractions of the drawing area, (0, 0) top left to (1, 1) bottom right.
    QPointF routeOffset() const { return m_routeOffset; }
    // The pin raster's size as a fraction of the picture's size.
    double sizeMultiplier() const { return m_sizeMultiplier; }
    const QString &picturePath() const { return m_picturePath; }

    RoutePainterDrawing copyWith(std::optional<SharedImage> route = std::nullopt,
        std::optional<QPointF> routeOffset = std::nullopt,
        std::optional<double> sizeMultiplier = std::nullopt) const
    {
        return RoutePainterDrawing(m_picture, route.value_or(m_route),
            routeOffset.value_or(m_routeOffset), sizeMultiplier.value_or(m_sizeMultiplier),
            m_picturePath);
    }

    // Exact, unlike QPointF's own fuzzy comparison: every click the page reports is a change.
    bool operator==(const RoutePainterDrawing &other) const
    {
        return m_picture == other.m_picture && m_route == other.m_route
            && m_routeOffset.x() == other.m_routeOffset.x()
            && m_routeOffset.y() == other.m_routeOffset.y()
            && m_sizeMultiplier == other.m_sizeMultiplier && m_picturePath == other.m_picturePath;
    }

private:
    SharedImage m_picture;
    SharedImage m_route;
    QPointF m_routeOffset;
    double m_sizeMultiplier;
    QString m_picturePath;
};

using RoutePainterState = std::variant<RoutePainterInitial, RoutePainterDrawing>;

} // namespace velko

Q_DECLARE_METATYPE(velko::RoutePainterState)
