/*
 * A one-millisecond timer restarts a clock on each tick and keeps the largest gap seen.
 */
#include "pausemeter.h"

#include <algorithm>

namespace velko::bench {

PauseMeter::PauseMeter()
{
    m_timer.setInterval(1);
    QObject::connect(
        &m_timer, &QTimer::timeout, [this] { m_longest = std::max(m_longest, m_clock.restart()); });
}

void PauseMeter::start()
{
    m_longest = 0;
    m_clock.start();
    m_timer.start();
}

qint64 PauseMeter::stop()
{
    m_timer.stop();
    // A pause still running when stop() is called counts too.
    return std::max(m_longest, m_clock.elapsed());
}

} // namespace velko::bench
