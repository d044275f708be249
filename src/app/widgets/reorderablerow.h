#pragma once

#include <QWidget>

#include <functional>

class QToolButton;

namespace velko {

class ReorderableList;

// A row of a ReorderableList. The list numbers its rows and drags a row by its handle; a row
// tells its own index, which follows every move.
class ReorderableRow : public QWidget
{
    Q_OBJECT

public:
    explicit ReorderableRow(QWidget *parent = nullptr);

    // The row's position in its list, -1 while it is in none.
    int index() const { return m_index; }
    // The part the author grabs to drag the row; nothing when the row cannot be dragged.
    QWidget *dragHandle() const { return m_handle; }
    bool isDragged() const { return m_dragged; }

signals:
    void indexChanged(int index);

protected:
    void setDragHandle(QWidget *handle);
    // The pieces every tile has: a handle with the named icon, and the delete-forever button
    // that calls onDelete with the row's index at the time of the press.
    QToolButton *makeHandle(const QString &iconName, const QColor &color);
    QToolButton *makeDeleteButton(std::function<void(int index)> onDelete);
    // Icon sizes of the tiles follow the nearest scaling scope.
    static void scaleIcons(QWidget *tile, const QList<QToolButton *> &buttons);
    // Draws the mark of a row being dragged over the row's content.
    void paintEvent(QPaintEvent *event) override;

private:
    friend class ReorderableList;
    void setIndex(int index);
    void setDragged(bool dragged);

    int m_index = -1;
    QWidget *m_handle = nullptr;
    bool m_dragged = false;
};

} // namespace velko
