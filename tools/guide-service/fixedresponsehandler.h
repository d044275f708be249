#pragma once

#include "bodyhandler.h"

namespace velko::guideservice {

// Discards the body and answers with a prepared response, with nothing (a stall), or drops the
// connection after a number of body bytes.
class FixedResponseHandler : public BodyHandler
{
public:
    explicit FixedResponseHandler(std::optional<HttpResponse> response, qint64 resetAfter = -1);

    Verdict consume(const char *data, qint64 size) override;
    std::optional<HttpResponse> finish() override;

private:
    std::optional<HttpResponse> m_response;
    qint64 m_resetAfter;
    qint64 m_received = 0;
};

} // namespace velko::guideservice
