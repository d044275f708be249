#pragma once

#include <QSslConfiguration>
#include <QTcpServer>

#include <functional>

class QSslSocket;

namespace velko::guideservice {

// Accepts connections and starts the server side of TLS on each; hands the socket on once the
// handshake began.
class TlsServer : public QTcpServer
{
    Q_OBJECT
public:
    TlsServer(QSslConfiguration configuration, std::function<void(QSslSocket *)> onConnection,
              QObject *parent = nullptr);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    QSslConfiguration m_configuration;
    std::function<void(QSslSocket *)> m_onConnection;
};

} // namespace velko::guideservice
