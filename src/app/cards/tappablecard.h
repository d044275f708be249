#pragma once

#include <QWidget>

#include <functional>

namespace velko {

// What every card shares: a tap (left click, or Enter / Return / Space with the focus on it) runs
// the callback, and the card repaints as the pointer enters and leaves it.
class TappableCard : public QWidget
{
    Q_OBJECT

public:
    explicit TappableCard(std::function<void()> onTap, QWidget *parent = nullptr);

    // What a tap does; also the press action a screen reader offers (AccessibleTappableCard).
    void tap();

protected:
    bool isHovered() const { return m_hovered; }

    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    std::function<void()> m_onTap;
    bool m_hovered = false;
};

} // namespace velko
