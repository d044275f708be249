/*
 * Paints a round icon button whose size is a design diameter times a scale, plus a margin for the
 * focus ring. The VelkoScreenUtil binding supplies the scale, and each callback fixes the size
 * again and repaints. The fill is dimmed on hover, press or focus and dimmed further when
 * disabled. Enter and Return click it without auto-repeat.
 */
#include "circleiconbutton.h"

#include "app/theme/assets.h"
#include "app/theme/theme.h"
#include "app/scaling/velkoscreenutil.h"

#include <QKeyEvent>
#include <QPainter>

namespace velko {

namespace {

// Between the circle and the widget's edge: the focus ring and a pixel of the background.
constexpr int kRingRoom = Theme::focusWidth + 1;

} // namespace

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
    // The circle is at least 12 px across, with ring room on both sides. For example, diameter 40
    // at scale 1.5 gives 60 + 2 × kRingRoom.
    const int side = qMax(12, qRound(m_diameter * m_scale)) + 2 * kRingRoom;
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
    // This runs after the hover alpha, so a disabled button shows 0.4 even while hovered or
    // focused.
    if (!isEnabled())
        fill.setAlphaF(0.4);
    painter.setBrush(fill);
    const QRectF circle = QRectF(rect()).adjusted(kRingRoom, kRingRoom, -kRingRoom, -kRingRoom);
    painter.drawEllipse(circle);
    // The icon takes 70 % of the circle's width, centred in the widget.
    const int iconSide = qRound(circle.width() * 0.7);
    const QRect iconRect((width() - iconSide) / 2, (height() - iconSide) / 2, iconSide, iconSide);
    icon().paint(&painter, iconRect);
    if (hasFocus())
        Theme::paintFocusRing(painter, rect(), width() / 2.0);
}

void CircleIconButton::keyPressEvent(QKeyEvent *event)
{
    // Auto-repeat is ignored, so holding Enter clicks once. Other keys, Space included, go to the
    // base class.
    if (!event->isAutoRepeat()
        && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        animateClick();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void CircleIconButton::enterEvent(QEnterEvent *event)
{
    // paintEvent reads this flag to choose the hover fill.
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
