#pragma once

#include <QWidget>

class QScrollArea;

namespace velko {

class ExhibitAppBar;

// A vertically scrolling page of the guide with an optional header that is pinned (its player
// stays at the top) and floating (its title bar comes back as soon as the visitor scrolls up).
class GuideScrollPage : public QWidget
{
    Q_OBJECT

public:
    GuideScrollPage(ExhibitAppBar *header, QWidget *body, QWidget *parent = nullptr);

    ExhibitAppBar *header() const { return m_header; }
    QWidget *body() const { return m_body; }
    QScrollArea *scrollArea() const { return m_scroll; }
    // Hands the header to a new page, so that it is not deleted with this one.
    ExhibitAppBar *takeHeader();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void scrolled(int value);

    ExhibitAppBar *m_header;
    QWidget *m_body;
    QScrollArea *m_scroll;
    int m_lastValue = 0;
};

} // namespace velko
