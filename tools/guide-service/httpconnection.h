#pragma once

#include "bodyhandler.h"
#include "httpmessage.h"

#include <QObject>

#include <memory>

class QSslSocket;

namespace velko::guideservice {

class GuideService;

// One client connection: reads a request head, streams the body to the handler the service
// chooses, writes the answer and closes (one request per connection).
class HttpConnection : public QObject
{
    Q_OBJECT
public:
    HttpConnection(QSslSocket *socket, GuideService &service);
    ~HttpConnection() override;

private:
    enum class State { head, body, answered };

    void onReadyRead();
    bool parseHead(const QByteArray &head);
    void feedBody(const char *data, qint64 size);
    void completeBody();
    void respond(const HttpResponse &response);
    void resetConnection();

    QSslSocket *m_socket;
    GuideService &m_service;
    State m_state = State::head;
    QByteArray m_buffer;
    HttpRequest m_request;
    std::unique_ptr<BodyHandler> m_handler;
    qint64 m_remaining = 0;
};

} // namespace velko::guideservice
