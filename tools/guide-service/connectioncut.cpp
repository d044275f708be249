#include "connectioncut.h"

#include <httplib.h>

#include <chrono>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace velko::guideservice {

int ConnectionCut::socketOf(const httplib::Request &request)
{
    return request.ssl ? SSL_get_fd(request.ssl) : -1;
}

void ConnectionCut::discard(int socket)
{
    const int nothing = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (nothing < 0) {
        ::shutdown(socket, SHUT_RDWR);
        return;
    }
    // Closes the socket as the last reference to it; the number now names /dev/null.
    ::dup2(nothing, socket);
    ::close(nothing);
}

void ConnectionCut::reset(const httplib::Request &request)
{
    const int socket = socketOf(request);
    if (socket < 0)
        return;
    // A zero linger time makes closing send a TCP reset instead of an orderly end.
    const linger noLinger{1, 0};
    ::setsockopt(socket, SOL_SOCKET, SO_LINGER, &noLinger, sizeof noLinger);
    discard(socket);
}

void ConnectionCut::stallUntilClientLeaves(const httplib::Request &request)
{
    const int socket = socketOf(request);
    if (socket < 0)
        return;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(10);
    while (std::chrono::steady_clock::now() < giveUp) {
        pollfd watched{socket, POLLIN | POLLRDHUP, 0};
        if (::poll(&watched, 1, 200) < 0 && errno != EINTR)
            break;
        if (watched.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL))
            break;
        if (watched.revents & POLLIN) {
            char byte;
            const ssize_t peeked = ::recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
            if (peeked == 0 || (peeked < 0 && errno != EAGAIN && errno != EWOULDBLOCK))
                break;
            // A TLS alert or more bytes: not a goodbye yet; look again shortly.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    }
    discard(socket);
}

} // namespace velko::guideservice
