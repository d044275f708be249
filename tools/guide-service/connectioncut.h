#pragma once

namespace httplib {
struct Request;
}

namespace velko::guideservice {

// Ends a request's connection the way a failing server or network would. The library still
// owns the socket and writes its answer afterwards; the socket's descriptor is swapped for
// /dev/null, so that answer goes nowhere and the descriptor is never closed twice.
class ConnectionCut
{
public:
    // Drops the connection now with a TCP reset, as a crashed server or a cut cable would.
    static void reset(const httplib::Request &request);
    // Says nothing until the client gives up and closes the connection (at most ten minutes),
    // then drops it without an answer.
    static void stallUntilClientLeaves(const httplib::Request &request);

private:
    static int socketOf(const httplib::Request &request);
    static void discard(int socket);
};

} // namespace velko::guideservice
