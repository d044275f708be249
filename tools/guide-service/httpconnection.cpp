/*
 * Serves one HTTP/1.1 request on a Qt socket, as a state machine that moves from reading the head
 * to reading the body to answered. The body is streamed in bounded pieces to the handler the
 * service picks from the parsed head. The answer is written with "Connection: close", or the
 * connection is dropped with a TCP reset. The object owns its socket and deletes itself once the
 * socket disconnects.
 */
#include "httpconnection.h"

#include "guideservice.h"

#include <QSslSocket>

#include <sys/socket.h>

namespace velko::guideservice {

namespace {

constexpr qsizetype kMaxHeadSize = 64 * 1024;

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 411: return "Length Required";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    // Statuses not listed still get a status line, e.g. 418 becomes "HTTP/1.1 418 Status".
    default: return "Status";
    }
}

} // namespace

HttpConnection::HttpConnection(QSslSocket *socket, GuideService &service)
    : m_socket(socket)
    , m_service(service)
{
    // Parenting ties the socket's lifetime to this object, so deleteLater frees both.
    m_socket->setParent(this);
    // Keeps reading in step with writing to disk instead of buffering a fast upload.
    m_socket->setReadBufferSize(1024 * 1024);
    connect(m_socket, &QSslSocket::readyRead, this, &HttpConnection::onReadyRead);
    connect(m_socket, &QSslSocket::disconnected, this, &QObject::deleteLater);
    connect(m_socket, &QSslSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
        // Some errors leave the socket connected, and the connection object is only deleted once
        // it is not.
        if (m_socket->state() == QAbstractSocket::UnconnectedState)
            deleteLater();
    });
}

HttpConnection::~HttpConnection() = default;

void HttpConnection::onReadyRead()
{
    // Bytes arriving after the answer are never read, because the loop ends in the answered state.
    while (m_socket->bytesAvailable() > 0 && m_state != State::answered) {
        if (m_state == State::head) {
            m_buffer += m_socket->read(kMaxHeadSize);
            const qsizetype end = m_buffer.indexOf("\r\n\r\n");
            if (end < 0) {
                // A head with no blank line within 64 KiB gets a 431; respond() sets the answered
                // state, which ends the loop.
                if (m_buffer.size() > kMaxHeadSize)
                    respond(HttpResponse::text(431, "request head too large"));
                continue;
            }
            const QByteArray head = m_buffer.left(end);
            // Bytes after the blank line already belong to the body and are fed before anything
            // more is read.
            const QByteArray rest = m_buffer.mid(end + 4);
            m_buffer.clear();
            if (!parseHead(head))
                return;
            m_state = State::body;
            m_remaining = m_request.contentLength;
            m_handler = m_service.begin(m_request);
            // curl and others wait for this before sending a large body.
            if (m_remaining > 0 && m_request.header("expect").toLower() == "100-continue")
                m_socket->write("HTTP/1.1 100 Continue\r\n\r\n");
            feedBody(rest.constData(), rest.size());
        } else {
            // At most 256 KiB and never past the declared length; an empty read waits for the next
            // readyRead.
            const QByteArray chunk = m_socket->read(std::min<qint64>(m_remaining, 256 * 1024));
            if (chunk.isEmpty())
                break;
            feedBody(chunk.constData(), chunk.size());
        }
    }
}

bool HttpConnection::parseHead(const QByteArray &head)
{
    // Lines split on LF and are trimmed, so both CRLF and bare LF heads parse.
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> requestLine = lines.constFirst().trimmed().split(' ');
    // Exactly three space-separated parts are required, so "GET  /x HTTP/1.1" with two spaces is
    // refused.
    if (requestLine.size() != 3 || !requestLine.at(2).startsWith("HTTP/1.")) {
        respond(HttpResponse::text(400, "malformed request line"));
        return false;
    }
    m_request.method = requestLine.at(0);
    m_request.target = requestLine.at(1);
    const qsizetype question = m_request.target.indexOf('?');
    m_request.path = question < 0 ? m_request.target : m_request.target.left(question);
    m_request.query = question < 0 ? QByteArray() : m_request.target.mid(question + 1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const qsizetype colon = line.indexOf(':');
        // Lines without a colon, or starting with one, are skipped rather than refused.
        if (colon <= 0)
            continue;
        m_request.headers.append(
            {line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed()});
    }
    // Any Transfer-Encoding is refused, because the body is only ever delimited by Content-Length.
    if (!m_request.header("transfer-encoding").isEmpty()) {
        respond(HttpResponse::text(411, "send the body with a Content-Length"));
        return false;
    }
    bool ok = true;
    const QByteArray length = m_request.header("content-length");
    // No header means an empty body. Two Content-Length headers join as "5, 5", which does not
    // parse, and the request gets a 400.
    m_request.contentLength = length.isEmpty() ? 0 : length.toLongLong(&ok);
    if (!ok || m_request.contentLength < 0) {
        respond(HttpResponse::text(400, "malformed Content-Length"));
        return false;
    }
    return true;
}

void HttpConnection::feedBody(const char *data, qint64 size)
{
    // Bytes beyond the declared length are dropped: with 10 remaining and 15 received, only 10
    // reach the handler.
    size = std::min(size, m_remaining);
    m_remaining -= size;
    // Called for an empty body too, so a reset after 0 bytes happens.
    if (m_handler->consume(data, size) == BodyHandler::Verdict::reset) {
        resetConnection();
        return;
    }
    if (m_remaining == 0)
        completeBody();
}

void HttpConnection::completeBody()
{
    m_state = State::answered;
    // finish() returning nothing acts out a stall.
    if (const std::optional<HttpResponse> response = m_handler->finish())
        respond(*response);
    // Without an answer the connection stays open and silent until the client gives up.
}

void HttpConnection::respond(const HttpResponse &response)
{
    m_state = State::answered;
    QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + ' '
        + reasonPhrase(response.status) + "\r\n";
    if (!response.contentType.isEmpty())
        out += "Content-Type: " + response.contentType + "\r\n";
    for (const auto &[name, value] : response.headers)
        out += name + ": " + value + "\r\n";
    // The length is always sent, 0 for an empty body, so the client knows where the answer ends.
    out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n";
    out += response.body;
    m_socket->write(out);
    // disconnectFromHost closes only after the written answer has been flushed.
    m_socket->disconnectFromHost();
}

void HttpConnection::resetConnection()
{
    m_state = State::answered;
    // A zero linger time makes closing send a TCP reset, as a crashed or cut-off server would.
    const linger noLinger{1, 0};
    ::setsockopt(static_cast<int>(m_socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &noLinger,
                 sizeof noLinger);
    // abort() discards unsent data and closes immediately, and the zero linger turns that close
    // into a reset.
    m_socket->abort();
}

} // namespace velko::guideservice
