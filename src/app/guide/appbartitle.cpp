/*
 * Shows a title centred when it fits, otherwise paints it as a scrolling ticker. resizeEvent
 * decides between the two and starts or stops a 33 ms repaint timer and the clock. Each ticker
 * frame draws repeated copies of the text into an offscreen strip, fades both ends with a
 * gradient, then paints the strip.
 */
#include "appbartitle.h"

#include "app/theme/theme.h"
#include "willtextoverflow.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace velko {

AppBarTitle::AppBarTitle(const QString &text, double k, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
    , m_k(k)
{
    setObjectName(QStringLiteral("appBarTitle"));
    QFont font = this->font();
    font.setPixelSize(qMax(1, qRound(24 * k)));
    font.setWeight(QFont::DemiBold);
    setFont(font);
    setFixedHeight(qRound(60 * k));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_frame.setInterval(33);
    // About 30 repaints a second while the ticker runs.
    connect(&m_frame, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

QSize AppBarTitle::sizeHint() const
{
    return QSize(qRound(300 * m_k), qRound(60 * m_k));
}

void AppBarTitle::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The ticker is chosen when willTextOverflow reports that the text overflows the width less
    // 30.
    const bool ticker = willTextOverflow(width() - 30, font(), m_text);
    // Nothing changes unless the mode flips, so the clock restarts only when the ticker turns on.
    if (ticker == m_ticker)
        return;
    m_ticker = ticker;
    if (m_ticker) {
        m_clock.start();
        m_frame.start();
    } else {
        m_frame.stop();
    }
    update();
}

void AppBarTitle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Theme::onPrimary);
    painter.setFont(font());
    if (!m_ticker) {
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, m_text);
        return;
    }
    // One pass is the text and a blank of 20; the offset wraps around it.
    const double pass = QFontMetricsF(font()).horizontalAdvance(m_text) + 20 * m_k;
    // Example: text 180 wide with k = 1 gives a pass of 200; after 25 s the offset is 250 mod 200,
    // so 50.
    const double offset = std::fmod(m_clock.elapsed() / 1000.0 * kSpeed, pass);
    // Sized in device pixels so the strip stays sharp on high density screens.
    QImage strip(size() * devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
    strip.setDevicePixelRatio(devicePixelRatioF());
    strip.fill(Qt::transparent);
    {
        QPainter text(&strip);
        text.setPen(Theme::onPrimary);
        text.setFont(font());
        // Copies start left of the widget at minus the offset and repeat every pass until past the
        // right edge, so the scroll has no gap.
        for (double x = -offset; x < width(); x += pass)
            text.drawText(QRectF(x, 0, pass, height()), Qt::AlignLeft | Qt::AlignVCenter, m_text);
        // Both ends fade over a tenth of the width.
        QLinearGradient fade(0, 0, width(), 0);
        fade.setColorAt(0, Qt::transparent);
        fade.setColorAt(0.1, Qt::black);
        fade.setColorAt(0.9, Qt::black);
        fade.setColorAt(1, Qt::transparent);
        // DestinationIn keeps the text's alpha scaled by the gradient's alpha, making the ends
        // transparent.
        text.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        text.fillRect(QRectF(0, 0, width(), height()), fade);
    }
    painter.drawImage(0, 0, strip);
}

} // namespace velko
