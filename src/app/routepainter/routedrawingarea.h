#pragma once

#include "core/routepainter/routepainterstate.h"

#include <QTimer>
#include <QWidget>

#include <QCoroTask>

#include <optional>

namespace velko {

// The open route picture with its pin, drawn to fill the widget; a press anywhere reports where,
// so the pin can jump there. The owner keeps the widget at the picture's shape.
class RouteDrawingArea : public QWidget
{
    Q_OBJECT

public:
    explicit RouteDrawingArea(QWidget *parent = nullptr);

    void setDrawing(const RoutePainterDrawing &drawing);
    void clear();
    // Width : height of the open picture; 1 when none is open.
    double aspectRatio() const;

signals:
    void pressed(QPointF position, QSizeF size);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    // An image drawn from a source for one size in device pixels.
    struct Cached
    {
        SharedImage source;
        QSize size;
        QImage image;
    };

    const QImage &pictureFor(QSize pixels);
    const QImage &pinFor(QSize pixels);
    QCoro::Task<> scalePictureInBackground();

    std::optional<RoutePainterDrawing> m_drawing;
    Cached m_picture;
    Cached m_pin;
    // Large pictures are scaled for the screen on a worker, once the size has settled.
    QTimer m_scaleTimer;
    QSize m_wantedPictureSize;
    int m_scaleRequest = 0;
};

} // namespace velko
