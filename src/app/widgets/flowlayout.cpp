/*
 * Places items in rows that wrap, each row centred. arrange() does both jobs: with apply false it
 * only measures the height that a width needs (for heightForWidth), and with apply true (from
 * setGeometry) it also places each item. Items always keep their sizeHint and are never stretched.
 */
#include "flowlayout.h"

#include <QWidget>

namespace velko {

FlowLayout::FlowLayout(QWidget *parent)
    : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    // The layout owns its items. Deleting a QLayoutItem leaves alone the widget it wraps.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowLayout::setSpacings(int horizontal, int vertical)
{
    m_horizontal = horizontal;
    m_vertical = vertical;
    invalidate();
}

void FlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    // An out-of-range index gives nullptr, which is also what ends the destructor's loop.
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

int FlowLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const
{
    // The largest single item sets the minimum, because every item can sit on a row of its own.
    QSize size;
    for (const QLayoutItem *item : m_items)
        size = size.expandedTo(item->minimumSize());
    return size;
}

QSize FlowLayout::sizeHint() const
{
    return minimumSize();
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect &rect, bool apply) const
{
    // Rows are gathered first so each can be centred in the width.
    int y = rect.y();
    int index = 0;
    while (index < m_items.size()) {
        int rowWidth = 0;
        int rowHeight = 0;
        int end = index;
        while (end < m_items.size()) {
            const QSize hint = m_items[end]->sizeHint();
            // Example: width 300, spacing 50, hints 120 wide. The row is 120, then 120+50+120=290,
            // which fits; a third item makes 460, so it starts a new row.
            const int next = rowWidth + (end > index ? m_horizontal : 0) + hint.width();
            // A row always takes its first item, even one wider than the rect, so the outer loop
            // always moves on.
            if (end > index && next > rect.width())
                break;
            rowWidth = next;
            rowHeight = qMax(rowHeight, hint.height());
            ++end;
        }
        if (apply) {
            // A row wider than the rect starts at the left edge instead of at a negative offset.
            int x = rect.x() + qMax(0, (rect.width() - rowWidth) / 2);
            for (int i = index; i < end; ++i) {
                const QSize hint = m_items[i]->sizeHint();
                m_items[i]->setGeometry(QRect(QPoint(x, y), hint));
                x += hint.width() + m_horizontal;
            }
        }
        y += rowHeight;
        index = end;
        // The vertical gap goes only between rows, never after the last one.
        if (index < m_items.size())
            y += m_vertical;
    }
    return y - rect.y();
}

} // namespace velko
