#pragma once

#include "httpmessage.h"

#include <optional>

namespace velko::guideservice {

// Receives one request's body as it arrives and produces the answer once it is complete.
class BodyHandler
{
public:
    enum class Verdict { more, reset };

    virtual ~BodyHandler() = default;
    // A piece of the body; reset drops the connection at once.
    virtual Verdict consume(const char *data, qint64 size) = 0;
    // The whole body arrived. No answer keeps the connection open and silent (a stall).
    virtual std::optional<HttpResponse> finish() = 0;
};

} // namespace velko::guideservice
