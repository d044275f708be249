#pragma once

#include "core/service/rawresponse.h"

#include <QCoroTask>
#include <QNetworkReply>

#include <chrono>

namespace velko {

// Waits for a sent request to finish and reads its outcome; takes ownership of the reply.
// An exchange that moves no bytes for stallTimeout is aborted. A failure below HTTP
// (connection, TLS, refused redirect, stall, truncated body) gives status 0 even when a status
// line had already arrived, so a half-received body is never used.
QCoro::Task<RawResponse> finishExchange(
    QNetworkReply *reply, std::chrono::milliseconds stallTimeout);

} // namespace velko
