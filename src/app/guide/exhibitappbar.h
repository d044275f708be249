#pragma once

#include <QWidget>

namespace velko {

class BinaryMessenger;
class ExhibitPlayer;

// The exhibit page's header: a title bar 60 high over the player 120 high. Scrolling slides the
// title bar up and out; the player follows it until it reaches the top and stays there.
class ExhibitAppBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr double kTitleHeight = 60;
    static constexpr double kPlayerHeight = 120;

    ExhibitAppBar(const QString &audioPath, QWidget *titleBar, const QString &projectFolder,
        BinaryMessenger *messenger, double k, QWidget *parent = nullptr);

    ExhibitPlayer *player() const { return m_player; }
    QWidget *titleBar() const { return m_titleBar; }
    // Replaces the title bar, keeping the player (a new render of the same track).
    void setTitleBar(QWidget *titleBar);
    // Sizes the header for another scale, keeping the player's state; the title bar is
    // replaced with one built at that scale.
    void setScale(double k, QWidget *titleBar);

    // The header's heights in pixels: fully open and with the title bar gone.
    int maxExtent() const;
    int minExtent() const;
    // Lays the header out for a scroll amount taken from it (0: fully open).
    void setScrollAmount(int amount);
    int scrollAmount() const { return m_scroll; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();

    QWidget *m_titleBox;
    QWidget *m_titleBar;
    ExhibitPlayer *m_player;
    double m_k;
    int m_scroll = 0;
};

} // namespace velko
