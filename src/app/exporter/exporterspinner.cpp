/*
 * Turns a filled square without stopping: a looping QVariantAnimation runs from 0 to 360 over
 * kTurnMs, and each value it gives is stored as the angle and triggers a repaint. The paint
 * rotates about the widget's centre and fills the square in the theme's secondary colour.
 */
#include "exporterspinner.h"

#include "app/scaling/velkoscreenutil.h"
#include "app/theme/theme.h"

#include <QPainter>
#include <QVariantAnimation>

namespace velko {

ExporterSpinner::ExporterSpinner(QWidget *parent)
    : QWidget(parent)
    , m_turn(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("exporterSpinner"));
    m_turn->setStartValue(0.0);
    m_turn->setEndValue(360.0);
    m_turn->setDuration(kTurnMs);
    // A loop count of -1 makes the animation repeat until it is stopped.
    m_turn->setLoopCount(-1);
    connect(m_turn, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_angle = value.toReal();
        update();
    });
    m_turn->start();
    VelkoScreenUtil::bind(this, [this](const ScreenUtilData &data) {
        // Room for the square's diagonal while it turns.
        const int side = qRound(data.setRadius(kSize) * 1.5);
        setFixedSize(side, side);
    });
}

void ExporterSpinner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Undoes the 1.5 margin: at scale 1 the widget is 75 across and the square 50, whose diagonal
    // of about 71 fits inside 75 at every angle.
    const qreal side = width() / 1.5;
    painter.translate(width() / 2.0, height() / 2.0);
    painter.rotate(m_angle);
    painter.fillRect(QRectF(-side / 2, -side / 2, side, side), Theme::secondary);
}

} // namespace velko
