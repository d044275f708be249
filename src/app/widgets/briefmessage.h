#pragma once

#include <QLabel>

namespace velko {

// A brief message at the bottom of the window that goes away by itself. It never takes a click
// and never covers a button: it stands above the buttons at the bottom of the window.
class BriefMessage : public QLabel
{
    Q_OBJECT

public:
    // Shows the text at the bottom of the window holding the widget, replacing an earlier one.
    static BriefMessage *show(QWidget *anyWidgetInWindow, const QString &text);
    // The message now shown in the widget's window, if any (for tests and screenshots).
    static BriefMessage *current(QWidget *anyWidgetInWindow);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit BriefMessage(QWidget *window);
    void place();
};

} // namespace velko
