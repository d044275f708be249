/*
 * Discards the body while counting its bytes. The connection is reset once a byte threshold is
 * reached. Otherwise the stored response, or none, is returned when the body ends.
 */
#include "fixedresponsehandler.h"

namespace velko::guideservice {

FixedResponseHandler::FixedResponseHandler(std::optional<HttpResponse> response,
                                           qint64 resetAfter)
    : m_response(std::move(response))
    , m_resetAfter(resetAfter)
{
}

BodyHandler::Verdict FixedResponseHandler::consume(const char *, qint64 size)
{
    m_received += size;
    // A negative threshold such as the default -1 never resets; a threshold of 0 resets on the
    // first call.
    return m_resetAfter >= 0 && m_received >= m_resetAfter ? Verdict::reset : Verdict::more;
}

std::optional<HttpResponse> FixedResponseHandler::finish()
{
    return m_response;
}

} // namespace velko::guideservice
