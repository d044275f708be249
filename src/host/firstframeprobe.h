#pragma once

#include <QObject>

class QWidget;

// For benchmarks only (velko runs with it when VELKO_BENCH_FIRST_FRAME is set): prints one line,
// "first-frame", on standard output once the window has painted content of the UI library, so a
// benchmark can time the start and then read the idle memory of the running process.
class FirstFrameProbe : public QObject
{
public:
    explicit FirstFrameProbe(QWidget *content);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_content;
    bool m_seen = false;
};
