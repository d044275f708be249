#pragma once

#include <QList>
#include <QWidget>

class QVBoxLayout;

namespace velko {

class ReorderableRow;

// A column of rows the author puts in order by dragging a row's handle (or, with the handle
// focused, with the up and down keys). The list moves the row itself, so rows keep their state,
// and then reports the move: moved(from, to), where to is the index the row ends at.
class ReorderableList : public QWidget
{
    Q_OBJECT

public:
    explicit ReorderableList(QWidget *parent = nullptr);
    ~ReorderableList() override;

    // The list takes ownership of its rows.
    void addRow(ReorderableRow *row);
    void insertRow(int index, ReorderableRow *row);
    // Takes the row out (the caller owns it); the rows after it move up.
    ReorderableRow *takeRow(int index);
    // Removes and deletes the row.
    void removeRow(int index);
    void clear();

    int count() const { return static_cast<int>(m_rows.size()); }
    ReorderableRow *row(int index) const { return m_rows.value(index); }
    const QList<ReorderableRow *> &rows() const { return m_rows; }
    int indexOf(const ReorderableRow *row) const;

    // Moves a row without reporting it.
    void moveRow(int from, int to);
    void setSpacing(int spacing);

signals:
    void moved(int from, int to);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ReorderableRow *rowOfHandle(QObject *handle) const;
    void dragTo(int y);
    void finishDrag();
    void renumber();

    QVBoxLayout *m_column;
    QList<ReorderableRow *> m_rows;
    ReorderableRow *m_dragged = nullptr;
    int m_dragFrom = -1;
};

} // namespace velko
