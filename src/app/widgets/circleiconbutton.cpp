#include "circleiconbutton.h"

#include "app/theme/assets.h"
#include "app/theme/theme.h"
#include "app/scaling/velkoscreenutil.h"

#include <QPainter>

namespace velko {

CircleIconButton::CircleIconButton(const QString &iconName, double diameter, QWidget *parent)
    : QAbstractButton(parent)
    , m_iconName(iconName)
    , m_diameter(diameter)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setIcon(materialIcon(iconName, Theme::primary));
    setFixedSize(sizeHint());
    VelkoScreenUtil::bind(this, [this](const ScreenUtilData &data) {
        m_scale = data.radiusRatio();
        setFixedSize(sizeHint());
        update();
    });
}

QSize CircleIconButton::sizeHint() const
{
    const int side = qMax(12, qRound(m_diameter * m_scale));
    return QSize(side, side);
}

void CircleIconButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QColor fill = Theme::onPrimary;
    if (m_hovered || isDown() || hasFocus())
        fill.setAlphaF(0.9);
    if (!isEnabled())
        fill.setAlphaF(0.4);
    painter.setBrush(fill);
    const QRectF circle = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.drawEllipse(circle);
    const int iconSide = qRound(circle.width() * 0.7);
    const QRect iconRect((width() - iconSide) / 2, (height() - iconSide) / 2, iconSide, iconSide);
    icon().paint(&painter, iconRect);
}

void CircleIconButton::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void CircleIconButton::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

} // namespace velko
