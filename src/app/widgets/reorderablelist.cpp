/*
 * Keeps m_rows and the column layout in the same order, and keeps each row's index equal to its
 * place by calling renumber() after every change. Drags work by filtering the events of each row's
 * drag handle. A press marks the row as dragged, moves reorder it live through dragTo(), and the
 * release reports the whole move once through finishDrag(). Up and Down on a focused handle move
 * the row by one and report it at once. A row deleted from outside is dropped through its
 * destroyed signal.
 */
#include "reorderablelist.h"

#include "reorderablerow.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace velko {

ReorderableList::ReorderableList(QWidget *parent)
    : QWidget(parent)
    , m_column(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("reorderableList"));
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(8);
}

ReorderableList::~ReorderableList()
{
    // The rows go with the widget base, after the list's own members; they must not call back.
    for (ReorderableRow *row : std::as_const(m_rows))
        disconnect(row, &QObject::destroyed, this, nullptr);
}

void ReorderableList::addRow(ReorderableRow *row)
{
    insertRow(count(), row);
}

void ReorderableList::insertRow(int index, ReorderableRow *row)
{
    // An out-of-range index is clamped. Example: -5 becomes 0, and 99 with 3 rows becomes 3, which
    // appends.
    index = qBound(0, index, count());
    m_rows.insert(index, row);
    m_column->insertWidget(index, row);
    // A row without a handle still holds its place, but it cannot be dragged.
    if (QWidget *handle = row->dragHandle())
        handle->installEventFilter(this);
    // A row deleted from outside leaves the list.
    connect(row, &QObject::destroyed, this, [this](QObject *gone) {
        // destroyed arrives after the row's subclass parts are gone, so the pointer is only
        // compared here, never used.
        m_rows.removeIf([gone](ReorderableRow *r) { return r == gone; });
        if (m_dragged == gone)
            m_dragged = nullptr;
        renumber();
    });
    renumber();
}

ReorderableRow *ReorderableList::takeRow(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    ReorderableRow *row = m_rows.takeAt(index);
    // Taking out the row being dragged ends the drag without a moved signal.
    if (row == m_dragged) {
        m_dragged->setDragged(false);
        m_dragged = nullptr;
    }
    m_column->removeWidget(row);
    if (QWidget *handle = row->dragHandle())
        handle->removeEventFilter(this);
    // Once the row is out, its deletion must not reach back into the list.
    disconnect(row, &QObject::destroyed, this, nullptr);
    row->setParent(nullptr);
    row->setIndex(-1);
    renumber();
    return row;
}

void ReorderableList::removeRow(int index)
{
    // Deferred deletion lets a call that started from one of the row's own signals return before
    // the row goes away.
    if (ReorderableRow *row = takeRow(index))
        row->deleteLater();
}

void ReorderableList::clear()
{
    while (count() > 0)
        removeRow(count() - 1);
}

int ReorderableList::indexOf(const ReorderableRow *row) const
{
    return static_cast<int>(m_rows.indexOf(const_cast<ReorderableRow *>(row)));
}

void ReorderableList::moveRow(int from, int to)
{
    // Invalid or equal indices do nothing, so callers need not check them.
    if (from < 0 || from >= count() || to < 0 || to >= count() || from == to)
        return;
    ReorderableRow *row = m_rows.takeAt(from);
    m_rows.insert(to, row);
    m_column->removeWidget(row);
    m_column->insertWidget(to, row);
    // Activating the layout now updates the row geometries at once. dragTo reads them in the same
    // loop to compare the pointer with its neighbours' centres.
    m_column->activate();
    renumber();
}

void ReorderableList::setSpacing(int spacing)
{
    m_column->setSpacing(spacing);
}

ReorderableRow *ReorderableList::rowOfHandle(QObject *handle) const
{
    for (ReorderableRow *row : m_rows) {
        if (row->dragHandle() == handle)
            return row;
    }
    return nullptr;
}

bool ReorderableList::eventFilter(QObject *watched, QEvent *event)
{
    // Only events on the rows' handles are handled here, found by a linear search over the rows.
    ReorderableRow *row = rowOfHandle(watched);
    if (!row)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        m_dragged = row;
        m_dragFrom = indexOf(row);
        row->setDragged(true);
        // Focusing the handle lets Up and Down take over from the same row.
        row->dragHandle()->setFocus(Qt::MouseFocusReason);
        return true;
    }
    case QEvent::MouseMove:
        if (m_dragged == row) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            // The pointer is mapped into the list's coordinates, the same ones the rows' geometry
            // uses.
            dragTo(mapFromGlobal(mouse->globalPosition().toPoint()).y());
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (m_dragged == row) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            dragTo(mapFromGlobal(mouse->globalPosition().toPoint()).y());
            finishDrag();
            return true;
        }
        break;
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        const int from = indexOf(row);
        // Any other key gives to == from and falls through. Moving past either end also does
        // nothing.
        const int to = key->key() == Qt::Key_Up ? from - 1
            : key->key() == Qt::Key_Down        ? from + 1
                                                : from;
        if (to != from && to >= 0 && to < count()) {
            moveRow(from, to);
            // A key move is reported at once, while a drag is reported only on release.
            emit moved(from, to);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void ReorderableList::dragTo(int y)
{
    int current = indexOf(m_dragged);
    if (current < 0)
        return;
    // The row passes a neighbour once the pointer passes that neighbour's middle.
    while (current > 0 && y < m_rows[current - 1]->geometry().center().y()) {
        moveRow(current, current - 1);
        --current;
    }
    while (current < count() - 1 && y > m_rows[current + 1]->geometry().center().y()) {
        moveRow(current, current + 1);
        ++current;
    }
}

void ReorderableList::finishDrag()
{
    ReorderableRow *row = m_dragged;
    m_dragged = nullptr;
    row->setDragged(false);
    const int to = indexOf(row);
    // m_dragFrom is the index at the press, so a drag that ends where it began emits nothing.
    if (to >= 0 && to != m_dragFrom)
        emit moved(m_dragFrom, to);
    m_dragFrom = -1;
}

void ReorderableList::renumber()
{
    for (int i = 0; i < m_rows.size(); ++i)
        m_rows[i]->setIndex(i);
}

} // namespace velko
