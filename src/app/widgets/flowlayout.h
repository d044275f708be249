/*
 * Declares a QLayout that wraps its items into centred rows. It reports height-for-width, so its
 * parent gives it the height its width needs, and it expands in no direction.
 */
#pragma once

#include <QLayout>

namespace velko {

// Lays items out in rows that wrap, each row centred.
class FlowLayout : public QLayout
{
public:
    explicit FlowLayout(QWidget *parent = nullptr);
    ~FlowLayout() override;

    void setSpacings(int horizontal, int vertical);

    void addItem(QLayoutItem *item) override;
    int count() const override { return static_cast<int>(m_items.size()); }
    QLayoutItem *itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

private:
    int arrange(const QRect &rect, bool apply) const;

    QList<QLayoutItem *> m_items;
    // Default pixel gaps between items in a row and between rows. setSpacings() changes both and
    // invalidates the layout.
    int m_horizontal = 50;
    int m_vertical = 16;
};

} // namespace velko
