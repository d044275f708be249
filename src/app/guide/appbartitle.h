#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

namespace velko {

// The exhibit's title in the title bar: still and centred when it fits, otherwise a ticker that
// scrolls without end at 10 pixels per second with faded ends.
class AppBarTitle : public QWidget
{
    Q_OBJECT

public:
    static constexpr double kSpeed = 10;

    AppBarTitle(const QString &text, double k, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    bool isTicker() const { return m_ticker; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_text;
    double m_k;
    bool m_ticker = false;
    QTimer m_frame;
    QElapsedTimer m_clock;
};

} // namespace velko
