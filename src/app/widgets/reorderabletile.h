#pragma once

#include "reorderablerow.h"

#include <functional>

class QLabel;
class QToolButton;

namespace velko {

// A row of a reorderable list: the drag handle, the title, and a delete-forever button at the
// end that runs the delete callback with the row's current index.
class ReorderableTile : public ReorderableRow
{
    Q_OBJECT

public:
    using OnDelete = std::function<void(int index)>;

    // handleIcon is a Material icon name ("drag").
    ReorderableTile(const QString &handleIcon, const QString &title, OnDelete onDelete,
        QWidget *parent = nullptr);

    void setTitle(const QString &title);
    QString title() const;
    QToolButton *deleteButton() const { return m_delete; }

private:
    QLabel *m_title;
    QToolButton *m_delete;
};

} // namespace velko
