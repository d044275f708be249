/*
 * Paints a circle outline in the given colour with either an exclamation mark or a check mark
 * inside. The widget is square; its side comes from design units at the current scale, with a
 * floor of 12 pixels.
 */
#include "exportericon.h"

#include "app/scaling/velkoscreenutil.h"

#include <QPainter>
#include <QPainterPath>

namespace velko {

ExporterIcon::ExporterIcon(Kind kind, int designSize, QColor color, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_color(color)
{
    setObjectName(kind == Kind::error ? QStringLiteral("exporterErrorIcon")
                                      : QStringLiteral("exporterDoneIcon"));
    VelkoScreenUtil::bind(this, [this, designSize](const ScreenUtilData &data) {
        // Never below 12 pixels, so the marks stay readable at small scales.
        const int side = qMax(12, qRound(data.setRadius(designSize)));
        setFixedSize(side, side);
    });
}

void ExporterIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = qMin(width(), height());
    // The pen is a tenth of the side and the ellipse is inset by half a pen, so the stroke stays
    // inside the widget: side 40 gives pen 4 and an ellipse at (2, 2), 36 across.
    const qreal pen = side / 10;
    painter.setPen(QPen(m_color, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawEllipse(QRectF(pen / 2, pen / 2, side - pen, side - pen));
    if (m_kind == Kind::error) {
        // A vertical bar from a quarter to 0.58 of the side, then a dot lower down, both drawn
        // with the same round-capped pen.
        painter.drawLine(QPointF(side / 2, side * 0.25), QPointF(side / 2, side * 0.58));
        painter.drawPoint(QPointF(side / 2, side * 0.74));
    } else {
        QPainterPath check;
        check.moveTo(side * 0.28, side * 0.52);
        check.lineTo(side * 0.44, side * 0.68);
        check.lineTo(side * 0.73, side * 0.36);
        painter.drawPath(check);
    }
}

} // namespace velko
