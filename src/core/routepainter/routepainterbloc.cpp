#include "routepainterbloc.h"

#include "routepainter.h"
#include "routepin.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPointer>
#include <QSaveFile>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoroFuture>

#include <algorithm>
#include <cmath>
#include <mutex>

// Every co_await below waits on a named object: GCC 12 destroys some temporaries of a co_await
// expression twice (a lambda's captures, for one).

namespace velko {

namespace {

struct OpenedPicture
{
    QImage picture;
    QImage route;
};

// Runs on a worker thread.
OpenedPicture decodePicture(const QString &path)
{
    QImageReader reader(path);
    // Photos show the way the camera held them, as in every picture viewer.
    reader.setAutoTransform(true);
    QImage picture = reader.read();
    if (picture.isNull())
        return {};
    // One of the two formats the painter draws without converting on every paint.
    picture.convertTo(
        picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    // A picture of one pixel in a direction still gets a pin of one pixel there.
    const QSize route
        = RoutePainterBloc::routeSize(picture.size(), RoutePainterBloc::kInitialSizeMultiplier)
              .expandedTo(QSize(1, 1));
    return {picture, getImageRoute(route.width(), route.height())};
}

// Runs on a worker thread. QSaveFile writes beside the target and renames over it only once
// everything is written, so a failed save leaves any earlier file whole.
bool writePng(const QImage &image, const QString &path)
{
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!image.save(&file, "PNG")) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void raisePictureAllocationLimit()
{
    // Qt's default of 256 MB turns away ordinary large photos. The limit is process-wide.
    static std::once_flag once;
    std::call_once(once, [] {
        const int current = QImageReader::allocationLimit();
        if (current != 0 && current < RoutePainterBloc::kPictureAllocationLimitMb)
            QImageReader::setAllocationLimit(RoutePainterBloc::kPictureAllocationLimitMb);
    });
}

} // namespace

RoutePainterBloc::RoutePainterBloc(QObject *parent)
    : QObject(parent)
{
    raisePictureAllocationLimit();
}

QSize RoutePainterBloc::routeSize(QSize picture, double sizeMultiplier)
{
    return QSize(static_cast<int>(std::trunc(picture.width() * sizeMultiplier)),
        static_cast<int>(std::trunc(picture.height() * sizeMultiplier)));
}

void RoutePainterBloc::add(const RoutePainterEvent &event)
{
    QTimer::singleShot(0, this, [this, event] {
        m_pending.push_back(event);
        if (!m_handling)
            handlePending();
    });
}

QCoro::Task<> RoutePainterBloc::handlePending()
{
    m_handling = true;
    const QPointer<RoutePainterBloc> self(this);
    while (!m_pending.empty()) {
        const RoutePainterEvent event = m_pending.front();
        m_pending.pop_front();
        QCoro::Task<> handling = handle(event);
        co_await handling;
        if (!self)
            co_return;
    }
    m_handling = false;
}

QCoro::Task<> RoutePainterBloc::handle(RoutePainterEvent event)
{
    if (const auto *chosen = std::get_if<ImageChosen>(&event)) {
        co_await openPicture(chosen->path);
        co_return;
    }
    if (std::holds_alternative<MakeLocationBigger>(event)) {
        co_await resizeRoute(kBiggerFactor);
        co_return;
    }
    if (std::holds_alternative<MakeLocationSmaller>(event)) {
        co_await resizeRoute(kSmallerFactor);
        co_return;
    }
    if (const auto *pin = std::get_if<PinRestored>(&event)) {
        const auto *drawing = std::get_if<RoutePainterDrawing>(&m_state);
        if (!drawing || pin->sizeMultiplier <= 0)
            co_return;
        if (pin->sizeMultiplier == drawing->sizeMultiplier()) {
            emitState(drawing->copyWith(std::nullopt, pin->routeOffset));
            co_return;
        }
        QCoro::Task<> redrawing = drawRoute(pin->sizeMultiplier, pin->routeOffset);
        co_await redrawing;
        co_return;
    }
    if (const auto *save = std::get_if<SaveImageAsked>(&event)) {
        co_await this->save(save->path);
        co_return;
    }
    const auto *drawing = std::get_if<RoutePainterDrawing>(&m_state);
    const auto &offset = std::get<OffsetAskedForChange>(event);
    if (!drawing || offset.size.width() <= 0 || offset.size.height() <= 0)
        co_return;
    emitState(drawing->copyWith(std::nullopt,
        QPointF(offset.position.x() / offset.size.width(),
            offset.position.y() / offset.size.height())));
}

QCoro::Task<> RoutePainterBloc::openPicture(QString path)
{
    const QPointer<RoutePainterBloc> self(this);
    const QFuture<OpenedPicture> decoding = QtConcurrent::run(decodePicture, path);
    OpenedPicture opened = co_await decoding;
    if (!self)
        co_return;
    if (opened.picture.isNull()) {
        emit pictureNotOpened(path);
        co_return;
    }
    emitState(RoutePainterDrawing(std::make_shared<const QImage>(std::move(opened.picture)),
        std::make_shared<const QImage>(std::move(opened.route)), QPointF(0, 0),
        kInitialSizeMultiplier, path));
}

QCoro::Task<> RoutePainterBloc::resizeRoute(double factor)
{
    const auto *drawing = std::get_if<RoutePainterDrawing>(&m_state);
    if (!drawing)
        co_return;
    const double multiplier = std::min(drawing->sizeMultiplier() * factor, kLargestSizeMultiplier);
    const QSize size = routeSize(drawing->picture()->size(), multiplier);
    // Too small to draw: the pin keeps its last size. At the largest size it stays as it is.
    if (size.isEmpty() || multiplier == drawing->sizeMultiplier())
        co_return;
    QCoro::Task<> redrawing = drawRoute(multiplier, drawing->routeOffset());
    co_await redrawing;
}

QCoro::Task<> RoutePainterBloc::drawRoute(double sizeMultiplier, QPointF routeOffset)
{
    const auto *drawing = std::get_if<RoutePainterDrawing>(&m_state);
    if (!drawing)
        co_return;
    const QSize size
        = routeSize(drawing->picture()->size(), sizeMultiplier).expandedTo(QSize(1, 1));
    const QPointer<RoutePainterBloc> self(this);
    const QFuture<QImage> rendering = QtConcurrent::run(getImageRoute, size.width(), size.height());
    QImage route = co_await rendering;
    if (!self)
        co_return;
    // Events run one at a time, so the state is still the one the size was computed from.
    const auto &current = std::get<RoutePainterDrawing>(m_state);
    emitState(current.copyWith(
        std::make_shared<const QImage>(std::move(route)), routeOffset, sizeMultiplier));
}

QCoro::Task<> RoutePainterBloc::save(QString path)
{
    const auto *drawing = std::get_if<RoutePainterDrawing>(&m_state);
    if (!drawing)
        co_return;
    const RoutePainter painter(*drawing->picture(), *drawing->route(), drawing->routeOffset());

    const QPointer<RoutePainterBloc> self(this);
    const QFuture<bool> writing
        = QtConcurrent::run([painter, path] { return writePng(painter.render(), path); });
    const bool written = co_await writing;
    if (!self)
        co_return;
    if (written)
        emit fileSaved(path);
    else
        emit fileNotSaved(path);
}

void RoutePainterBloc::emitState(const RoutePainterState &state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(m_state);
}

} // namespace velko
