#include "routedrawingarea.h"

#include "core/routepainter/routepainter.h"
#include "core/routepainter/routepin.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoroFuture>

namespace velko {

namespace {
// Up to this many pixels a picture is scaled for the screen right away; above, on a worker.
constexpr qint64 kScaleInPlaceLimit = 4'000'000;
// Window resizes come in bursts; the worker scales once they pause this long.
constexpr int kScaleDelayMs = 80;
} // namespace

RouteDrawingArea::RouteDrawingArea(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("routeDrawingArea"));
    setCursor(Qt::CrossCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_scaleTimer.setSingleShot(true);
    m_scaleTimer.setInterval(kScaleDelayMs);
    connect(&m_scaleTimer, &QTimer::timeout, this, [this] { scalePictureInBackground(); });
}

void RouteDrawingArea::setDrawing(const RoutePainterDrawing &drawing)
{
    m_drawing = drawing;
    update();
}

void RouteDrawingArea::clear()
{
    m_drawing.reset();
    m_picture = {};
    m_pin = {};
    m_scaleTimer.stop();
    ++m_scaleRequest;
    update();
}

double RouteDrawingArea::aspectRatio() const
{
    if (!m_drawing)
        return 1;
    const QSize size = m_drawing->picture()->size();
    return double(size.width()) / size.height();
}

void RouteDrawingArea::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (!m_drawing)
        return;
    // The picture and the pin are drawn at the screen's resolution, so every paint is a plain
    // copy; the pin is placed and sized as on the full picture.
    const qreal ratio = devicePixelRatioF();
    const QSize picture = m_drawing->picture()->size();
    const QRectF pictureRect = RoutePainter::pictureRect(picture, size());
    const QRectF routeRect = RoutePainter::routeRect(
        picture, m_drawing->route()->size(), m_drawing->routeOffset(), size());
    const QImage &screenPicture = pictureFor((pictureRect.size() * ratio).toSize());
    const QImage &screenPin = pinFor((routeRect.size() * ratio).toSize());
    RoutePainter(*m_drawing->picture(), *m_drawing->route(), m_drawing->routeOffset())
        .paint(painter, size(), screenPicture, screenPin);
}

void RouteDrawingArea::mousePressEvent(QMouseEvent *event)
{
    if (m_drawing)
        emit pressed(event->position(), size());
    QWidget::mousePressEvent(event);
}

const QImage &RouteDrawingArea::pictureFor(QSize pixels)
{
    const SharedImage &source = m_drawing->picture();
    if (m_picture.source == source && m_picture.size == pixels)
        return m_picture.image;
    if (pixels.isEmpty())
        return *source;
    const qint64 sourcePixels = qint64(source->width()) * source->height();
    if (sourcePixels <= kScaleInPlaceLimit) {
        m_picture = {source, pixels,
            source->scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)};
        return m_picture.image;
    }
    m_wantedPictureSize = pixels;
    if (!m_scaleTimer.isActive())
        m_scaleTimer.start();
    // Until the worker is done: the earlier screen copy of this picture, stretched, or else
    // the picture itself.
    return m_picture.source == source ? m_picture.image : *source;
}

const QImage &RouteDrawingArea::pinFor(QSize pixels)
{
    const SharedImage &source = m_drawing->route();
    if (m_pin.source != source || m_pin.size != pixels)
        m_pin = {source, pixels, getImageRoute(pixels.width(), pixels.height())};
    return m_pin.image;
}

QCoro::Task<> RouteDrawingArea::scalePictureInBackground()
{
    if (!m_drawing)
        co_return;
    const int request = ++m_scaleRequest;
    const SharedImage source = m_drawing->picture();
    const QSize pixels = m_wantedPictureSize;
    const QPointer<RouteDrawingArea> self(this);
    // Named, not a temporary of the co_await: GCC 12 may destroy those twice.
    const auto scale = [source, pixels] {
        return source->scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const QFuture<QImage> scaling = QtConcurrent::run(scale);
    QImage image = co_await scaling;
    // A newer picture or size, or the widget gone, makes this copy useless.
    if (!self || request != m_scaleRequest)
        co_return;
    m_picture = {source, pixels, std::move(image)};
    update();
}

} // namespace velko
