/*
 * Draws a rounded, filled answer with bold wrapped text in the theme's primary colour. Every
 * resize shrinks the text by whole pixel sizes from 18 times k until the wrapped text fits inside
 * the button less a margin; painting uses the size found.
 */
#include "answerbutton.h"

#include "app/theme/theme.h"

#include <QFontMetricsF>
#include <QPainter>

namespace velko {

namespace {
constexpr double kBox = 46;
constexpr double kMargin = 1;
constexpr double kMaxFont = 18;
constexpr int kFlags = Qt::AlignCenter | Qt::TextWordWrap;
} // namespace

AnswerButton::AnswerButton(const QString &text, double k, QWidget *parent)
    : QAbstractButton(parent)
    , m_k(k)
    , m_fill(Theme::onPrimary)
    , m_pixelSize(qMax(1, qRound(kMaxFont * k)))
{
    setObjectName(QStringLiteral("answerButton"));
    setText(text);
    setCursor(Qt::PointingHandCursor);
    // Fixed height is the box plus both margins: with k = 1, 46 + 2 = 48 pixels.
    setFixedHeight(qRound((kBox + 2 * kMargin) * k));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void AnswerButton::setFill(const QColor &fill)
{
    m_fill = fill;
    update();
}

QSize AnswerButton::sizeHint() const
{
    return QSize(qRound(140 * m_k), qRound((kBox + 2 * kMargin) * m_k));
}

QRectF AnswerButton::textBox() const
{
    const double margin = kMargin * m_k;
    return QRectF(rect()).adjusted(margin, margin, -margin, -margin);
}

void AnswerButton::fitText()
{
    const QRectF box = textBox();
    QFont font = this->font();
    font.setWeight(QFont::Bold);
    int size = qMax(1, qRound(kMaxFont * m_k));
    // With k = 1 it tries 18, 17 and so on, stopping at the first size whose wrapped bounding box
    // fits both ways; size 1 is taken without a test.
    for (; size > 1; --size) {
        font.setPixelSize(size);
        const QRectF needed = QFontMetricsF(font).boundingRect(box, kFlags, text());
        if (needed.height() <= box.height() && needed.width() <= box.width())
            break;
    }
    m_pixelSize = size;
}

void AnswerButton::resizeEvent(QResizeEvent *event)
{
    QAbstractButton::resizeEvent(event);
    fitText();
}

void AnswerButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_fill);
    const double radius = 6 * m_k;
    painter.drawRoundedRect(QRectF(rect()), radius, radius);
    QFont font = this->font();
    font.setWeight(QFont::Bold);
    font.setPixelSize(m_pixelSize);
    painter.setFont(font);
    painter.setPen(Theme::primary);
    painter.drawText(textBox(), kFlags, text());
}

} // namespace velko
