#pragma once

#include "reorderablerow.h"

#include <functional>

class QLabel;
class QToolButton;
class QVBoxLayout;

namespace velko {

// An expandable row of a reorderable list. The title line holds the drag handle, the title, the
// delete-forever button and the expand arrow; below it the children show while expanded. The
// children are only hidden while collapsed, so they keep their state (and form fields stay
// registered).
class ReorderableExpansionTile : public ReorderableRow
{
    Q_OBJECT

public:
    using OnDelete = std::function<void(int index)>;

    // handleIcon is a Material icon name ("drag"). The tile takes ownership of the children.
    ReorderableExpansionTile(const QString &handleIcon, const QString &title,
        QList<QWidget *> children, OnDelete onDelete, QWidget *parent = nullptr);

    void setTitle(const QString &title);
    QString title() const;
    void addChild(QWidget *child);

    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded);

    QToolButton *deleteButton() const { return m_delete; }
    QToolButton *expandButton() const { return m_expand; }
    QWidget *childrenBox() const { return m_children; }

signals:
    void expandedChanged(bool expanded);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyColours();
    void nameButtons();

    QString m_handleIcon;
    QToolButton *m_handle;
    QLabel *m_title;
    QToolButton *m_delete;
    QToolButton *m_expand;
    QWidget *m_header;
    QWidget *m_children;
    QVBoxLayout *m_childrenLayout;
    bool m_expanded = false;
};

} // namespace velko
