/*
 * The base class for list rows. It holds the index and dragged flag that only ReorderableList
 * sets, builds the handle and delete button that tiles share, and paints a highlight while the row
 * is dragged.
 */
#include "reorderablerow.h"

#include "accessiblelabel.h"
#include "app/theme/assets.h"
#include "app/theme/theme.h"
#include "app/scaling/velkoscreenutil.h"

#include <QPainter>
#include <QToolButton>

namespace velko {

ReorderableRow::ReorderableRow(QWidget *parent)
    : QWidget(parent)
{ }

void ReorderableRow::setDragHandle(QWidget *handle)
{
    m_handle = handle;
}

QToolButton *ReorderableRow::makeHandle(const QString &iconName, const QColor &color)
{
    auto *handle = new QToolButton;
    handle->setObjectName(QStringLiteral("dragHandle"));
    handle->setIcon(materialIcon(iconName, color));
    handle->setCursor(Qt::OpenHandCursor);
    handle->setFocusPolicy(Qt::StrongFocus);
    handle->setAutoRaise(true);
    AccessibleLabel::set(handle, {&S::dragToReorder});
    // The list installs its filter on the handle only in insertRow, so a handle has to be made
    // before the row is inserted.
    setDragHandle(handle);
    return handle;
}

QToolButton *ReorderableRow::makeDeleteButton(std::function<void(int index)> onDelete)
{
    auto *button = new QToolButton;
    button->setObjectName(QStringLiteral("deleteRowButton"));
    button->setIcon(materialIcon(QStringLiteral("delete-forever"), Theme::onPrimary));
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoRaise(true);
    AccessibleLabel::set(button, {&S::delete_});
    // The callback reads m_index at the click, not when it was made, so it follows moves. A row
    // that is in no list passes -1.
    connect(button, &QToolButton::clicked, this, [this, onDelete = std::move(onDelete)] {
        if (onDelete)
            onDelete(m_index);
    });
    return button;
}

void ReorderableRow::scaleIcons(QWidget *tile, const QList<QToolButton *> &buttons)
{
    VelkoScreenUtil::bind(tile, [buttons](const ScreenUtilData &data) {
        // The design size of 26 is scaled, with a floor of 14 pixels.
        const int side = qMax(14, qRound(data.setRadius(26)));
        for (QToolButton *button : buttons)
            button->setIconSize(QSize(side, side));
    });
}

void ReorderableRow::setIndex(int index)
{
    // Skipping unchanged indices means renumber signals only the rows that moved.
    if (index == m_index)
        return;
    m_index = index;
    emit indexChanged(index);
}

void ReorderableRow::setDragged(bool dragged)
{
    m_dragged = dragged;
    update();
}

void ReorderableRow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (!m_dragged)
        return;
    QPainter painter(this);
    // A faint white wash, then a 2-pixel secondary border. The border is inset by 1 so the pen
    // stays inside the rect.
    painter.fillRect(rect(), QColor(255, 255, 255, 25));
    painter.setPen(QPen(Theme::secondary, 2));
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

} // namespace velko
