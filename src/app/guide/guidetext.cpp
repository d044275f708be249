#include "guidetext.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace velko {

namespace {

// The text the rich-text layout made of a justified text: runs of white space become one space,
// none is kept at the start of a line, and a line break stays a break within the paragraph.
QString richTextShape(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    bool atLineStart = true;
    bool afterSpace = false;
    for (const QChar ch : text) {
        if (ch == QLatin1Char('\n')) {
            shown += QChar(QChar::LineSeparator);
            atLineStart = true;
            afterSpace = false;
        } else if (ch.isSpace() && ch != QChar::Nbsp) {
            if (!atLineStart && !afterSpace)
                shown += QLatin1Char(' ');
            afterSpace = true;
        } else {
            shown += ch;
            atLineStart = false;
            afterSpace = false;
        }
    }
    return shown;
}

} // namespace

GuideText::GuideText(const QString &text, double pixelSize, int weight, const QColor &color,
    Qt::Alignment alignment, QWidget *parent)
    : QWidget(parent)
    , m_color(color)
    , m_alignment(alignment)
{
    QFont font = this->font();
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setWeight(QFont::Weight(weight));
    setFont(font);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred, QSizePolicy::Label);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setText(text);
}

void GuideText::setText(const QString &text)
{
    if (text == m_text && !m_text.isNull())
        return;
    m_text = text;
    m_shown = justified() ? richTextShape(text) : text;
    invalidate();
}

void GuideText::invalidate()
{
    m_sizes.clear();
    m_hint.reset();
    m_minimum.reset();
    m_laidWidth = -1;
    updateGeometry();
    update();
}

void GuideText::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        invalidate();
    // The size hints include the margins.
    if (event->type() == QEvent::ContentsRectChange) {
        m_hint.reset();
        m_minimum.reset();
    }
}

int GuideText::drawFlags() const
{
    return int(m_alignment) | Qt::TextWordWrap | Qt::TextExpandTabs;
}

QSize GuideText::textSize(int width) const
{
    width = qMax(0, width);
    const auto known = m_sizes.constFind(width);
    if (known != m_sizes.constEnd())
        return *known;
    const QSize size = measure(width);
    m_sizes.insert(width, size);
    return size;
}

QSize GuideText::measure(int width) const
{
    if (!justified()) {
        // Centring is left out, as the label does, so that halving never rounds the size.
        const int flags = drawFlags() & ~(Qt::AlignVCenter | Qt::AlignHCenter);
        return fontMetrics().boundingRect(0, 0, width, 2000, flags, m_text).size();
    }
    layOut(width);
    return QSize(int(std::ceil(qMax<qreal>(width, m_laidWidest))), m_laidHeight);
}

void GuideText::layOut(qreal width) const
{
    if (width == m_laidWidth)
        return;
    m_laidWidth = width;
    m_laidWidest = 0;
    QTextOption option(Qt::AlignJustify);
    option.setWrapMode(QTextOption::WordWrap);
    option.setTextDirection(layoutDirection());
    m_layout.setFont(font());
    m_layout.setText(m_shown);
    m_layout.setTextOption(option);
    // Lines stack at their own heights (leading left out), as in the rich-text layout.
    qreal y = 0;
    m_layout.beginLayout();
    for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
        m_laidWidest = qMax(m_laidWidest, line.naturalTextWidth());
    }
    m_layout.endLayout();
    m_laidHeight = int(std::ceil(y));
}

int GuideText::heightForWidth(int width) const
{
    // An empty plain label leaves its height to its size hint.
    if (m_text.isEmpty() && !justified())
        return -1;
    const QMargins margins = contentsMargins();
    return textSize(width - margins.left() - margins.right()).height() + margins.top()
        + margins.bottom();
}

QSize GuideText::sizeHint() const
{
    if (!m_hint)
        m_hint = naturalSize();
    return *m_hint;
}

QSize GuideText::naturalSize() const
{
    const QMargins margins = contentsMargins();
    const QSize extra(margins.left() + margins.right(), margins.top() + margins.bottom());
    const QFontMetrics metrics = fontMetrics();
    if (m_text.isEmpty() && !justified())
        return QSize(metrics.averageCharWidth(), metrics.lineSpacing()) + extra;
    if (justified()) {
        // As the rich-text document sizes itself: a box of about 5 : 3 up to eighty letters
        // wide, then as wide as its widest line.
        const auto root = [](qreal n) { return int(std::sqrt(double(quint32(n)))); };
        const int most = metrics.horizontalAdvance(QLatin1Char('x')) * 80;
        int width = most;
        layOut(width);
        if (m_laidWidest > 0) {
            const qreal area = m_laidHeight * qMax<qreal>(width, m_laidWidest);
            width = root(5 * area / 3);
            layOut(qMin(width, most));
            if (width * 3 < 5 * m_laidHeight) {
                width = root(2 * m_laidHeight * qMax<qreal>(qMin(width, most), m_laidWidest));
                layOut(qMin(width, most));
            }
        }
        const qreal ideal = m_laidWidest;
        layOut(ideal);
        return QSize(int(std::ceil(qMax(ideal, m_laidWidest))), m_laidHeight) + extra;
    }
    // As a wrapped label does: about eighty characters wide, narrower while that leaves few
    // lines.
    const int width = qMin(metrics.averageCharWidth() * 80, maximumWidth()) - extra.width();
    QSize size = textSize(width);
    if (size.height() < 4 * metrics.lineSpacing() && size.width() > width / 2)
        size = textSize(width / 2);
    if (size.height() < 2 * metrics.lineSpacing() && size.width() > width / 4)
        size = textSize(width / 4);
    return size + extra;
}

QSize GuideText::minimumSizeHint() const
{
    if (!m_minimum) {
        const QMargins margins = contentsMargins();
        const QSize extra(margins.left() + margins.right(), margins.top() + margins.bottom());
        if (m_text.isEmpty() && !justified()) {
            m_minimum = sizeHint();
        } else {
            // The longest word wide, one line high.
            QSize size(textSize(0).width(), textSize(QWIDGETSIZE_MAX).height());
            size += extra;
            size.setHeight(qMin(size.height(), sizeHint().height()));
            m_minimum = size;
        }
    }
    return *m_minimum;
}

void GuideText::paintEvent(QPaintEvent *)
{
    if (m_text.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(m_color);
    const QRect box = contentsRect();
    if (!justified()) {
        painter.drawText(box, drawFlags(), m_text);
        return;
    }
    layOut(box.width());
    painter.setClipRect(box);
    m_layout.draw(&painter, box.topLeft());
}

} // namespace velko
