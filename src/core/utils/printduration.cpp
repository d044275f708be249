#include "printduration.h"

namespace velko {

QString printDuration(std::chrono::milliseconds span)
{
    // Negative spans show "00:00" and leftover milliseconds are dropped, so 1999 ms reads "00:01".
    const qint64 seconds = qMax<qint64>(0, span.count() / 1000);
    return QStringLiteral("%1:%2")
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace velko
