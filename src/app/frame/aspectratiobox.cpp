/*
 * Reparents one child and refits it to the ratio on every resize.
 */
#include "aspectratiobox.h"

#include <QResizeEvent>

#include <algorithm>

namespace velko {

AspectRatioBox::AspectRatioBox(double aspectRatio, QWidget *child, QWidget *parent)
    : QWidget(parent)
    , m_aspectRatio(aspectRatio)
    , m_child(child)
{
    child->setParent(this);
    setMinimumSize(90, 160);
}

void AspectRatioBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QSize available = event->size();
    // The width is the smaller of the full width and the width the full height allows: a ratio of
    // 0.5625 in 1000x800 gives min(1000, 450) = 450, then a height of 800, placed at x 275.
    const int width
        = std::min(available.width(), static_cast<int>(available.height() * m_aspectRatio));
    const int height = static_cast<int>(width / m_aspectRatio);
    m_child->setGeometry(
        (available.width() - width) / 2, (available.height() - height) / 2, width, height);
}

} // namespace velko
