#pragma once

#include "routepainterevent.h"
#include "routepainterstate.h"

#include <QObject>
#include <QSize>

#include <QCoroTask>

#include <deque>

namespace velko {

// Holds the picture being marked, where its pin sits and how big the pin is, and writes the
// result. Pictures are decoded, pins drawn and files written on worker threads; events are
// handled one after another in the order added, so each sees the state its predecessors left.
class RoutePainterBloc : public QObject
{
    Q_OBJECT

public:
    static constexpr double kInitialSizeMultiplier = 0.5;
    static constexpr double kBiggerFactor = 1.1111111111111112; // 10 / 9
    static constexpr double kSmallerFactor = 0.9;
    // The pin raster never grows past the picture: a bigger step that would pass this stops at it.
    static constexpr double kLargestSizeMultiplier = 1.0;
    // Pictures up to this many megabytes of decoded pixels open (a 100-megapixel photo needs 400).
    static constexpr int kPictureAllocationLimitMb = 1024;

    explicit RoutePainterBloc(QObject *parent = nullptr);

    const RoutePainterState &state() const { return m_state; }

    // Events are handled after the caller returns, on the event loop.
    void add(const RoutePainterEvent &event);

    // The pin raster's size for a picture and a multiplier: trunc(w · m) × trunc(h · m).
    static QSize routeSize(QSize picture, double sizeMultiplier);

signals:
    void stateChanged(const velko::RoutePainterState &state);
    // The chosen file is not a picture this program can decode; the state stays as it was.
    void pictureNotOpened(const QString &path);
    void fileSaved(const QString &path);
    // Nothing was written, or an earlier file at the path is left as it was.
    void fileNotSaved(const QString &path);

private:
    QCoro::Task<> handlePending();
    QCoro::Task<> handle(RoutePainterEvent event);
    QCoro::Task<> openPicture(QString path);
    QCoro::Task<> resizeRoute(double factor);
    // Draws the pin raster at the multiplier and places the pin at the offset.
    QCoro::Task<> drawRoute(double sizeMultiplier, QPointF routeOffset);
    QCoro::Task<> save(QString path);
    void emitState(const RoutePainterState &state);

    RoutePainterState m_state;
    std::deque<RoutePainterEvent> m_pending;
    bool m_handling = false;
};

} // namespace velko
