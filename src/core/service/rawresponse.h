#pragma once

#include <QByteArray>
#include <QString>

namespace velko {

// One HTTP exchange as received, before any body conversion.
struct RawResponse
{
    // 0 when no complete answer arrived.
    int statusCode = 0;
    QByteArray contentType;
    QByteArray body;
    QString transportError;
};

} // namespace velko
