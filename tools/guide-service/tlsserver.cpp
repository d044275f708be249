/*
 * Overrides the accept path of QTcpServer: each descriptor is wrapped in a parentless QSslSocket
 * with the shared configuration, server-side encryption is started and the socket is passed to the
 * callback. From then on, only the callback holds the socket.
 */
#include "tlsserver.h"

#include <QSslSocket>

namespace velko::guideservice {

TlsServer::TlsServer(QSslConfiguration configuration,
                     std::function<void(QSslSocket *)> onConnection, QObject *parent)
    : QTcpServer(parent)
    , m_configuration(std::move(configuration))
    , m_onConnection(std::move(onConnection))
{
}

void TlsServer::incomingConnection(qintptr descriptor)
{
    auto *socket = new QSslSocket;
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    socket->setSslConfiguration(m_configuration);
    // A client that refuses the certificate just goes away; nothing to report.
    connect(socket, &QSslSocket::sslErrors, socket, [socket] { socket->abort(); });
    socket->startServerEncryption();
    m_onConnection(socket);
}

} // namespace velko::guideservice
