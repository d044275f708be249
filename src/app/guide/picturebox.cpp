/*
 * Keeps a picture at a fixed width-to-height ratio and lays an optional overlay over its bottom
 * edge. The layout asks heightForWidth for the box's height. resizeEvent then stretches the
 * picture over the whole box and fits the overlay inside the margins.
 */
#include "picturebox.h"

namespace velko {

PictureBox::PictureBox(
    QWidget *picture, QWidget *overlay, double aspect, QMargins overlayMargins, QWidget *parent)
    : QWidget(parent)
    , m_picture(picture)
    , m_overlay(overlay)
    , m_aspect(aspect)
    , m_margins(overlayMargins)
{
    // The box takes both views as children, so they are drawn inside it and deleted with it.
    picture->setParent(this);
    if (overlay)
        overlay->setParent(this);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int PictureBox::heightForWidth(int width) const
{
    // Width over aspect: 370 / 0.925 gives 400.
    return qRound(width / m_aspect);
}

QSize PictureBox::sizeHint() const
{
    // The hint uses a nominal width of 300, giving 324 at aspect 0.925.
    return QSize(300, heightForWidth(300));
}

void PictureBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_picture->setGeometry(rect());
    if (!m_overlay)
        return;
    // With margins 13, 0, 13, 13 and a box 370 × 400, the overlay is 344 wide and its bottom edge
    // is at 387.
    const int width = qMax(0, this->width() - m_margins.left() - m_margins.right());
    const int wanted = m_overlay->hasHeightForWidth() ? m_overlay->heightForWidth(width)
                                                      : m_overlay->sizeHint().height();
    // The overlay's height is capped at the room inside the margins, so a tall caption cannot rise
    // above the box's top.
    const int height = qMin(wanted, this->height() - m_margins.top() - m_margins.bottom());
    m_overlay->setGeometry(
        m_margins.left(), this->height() - m_margins.bottom() - height, width, height);
    // Brings the overlay above the picture, whatever order the two were reparented in.
    m_overlay->raise();
}

} // namespace velko
