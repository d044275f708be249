#pragma once

#include <QElapsedTimer>
#include <QTimer>

namespace velko::bench {

// The longest pause of the event loop while it runs: the longest gap between ticks of a timer
// that should fire every millisecond.
class PauseMeter
{
public:
    PauseMeter();
    void start();
    // The longest gap since start(), in milliseconds.
    qint64 stop();

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_longest = 0;
};

} // namespace velko::bench
