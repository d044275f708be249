/*
 * Paints a language's flag over a disc of the ring colour, so the margin of the disc that the flag
 * leaves uncovered shows as the ring.
 */
#include "wrappedcirclecountry.h"

#include "circlecountry.h"
#include "app/theme/theme.h"
#include "core/utils/contentlanguages.h"

#include <QPainter>

namespace velko {

WrappedCircleCountry::WrappedCircleCountry(const QString &languageTag, double flagSize,
    double ringWidth, std::optional<QColor> color, QWidget *parent)
    : QWidget(parent)
    , m_languageTag(languageTag)
    , m_flagCode(getFlagTag(languageTag))
    , m_flagSize(flagSize)
    , m_ringWidth(ringWidth)
    , m_color(color.value_or(Theme::onPrimary))
{
    // The side is the flag plus one ring on each side: a flag of 40 with a ring of 3 gives a
    // 46-pixel square.
    const int side = qRound(flagSize + 2 * ringWidth);
    setFixedSize(side, side);
    setAttribute(Qt::WA_TranslucentBackground);
}

void WrappedCircleCountry::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color);
    painter.drawEllipse(QRectF(rect()));
    // Inset by the ring width on both axes, so the flag sits centred on the disc.
    const QRectF flag(m_ringWidth, m_ringWidth, m_flagSize, m_flagSize);
    CircleCountry::paintFlag(painter, m_flagCode, flag);
}

} // namespace velko
