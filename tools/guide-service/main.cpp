// velko-guide-service: a stand-in for the guide service on 127.0.0.1 over HTTPS.
//
//   velko-guide-service --port N --museum-id ID --museum-key KEY --data-dir DIR
//                       [--tls-cert PEM --tls-key PEM]
//
// Port 0 picks a free port. The data folder keeps everything across restarts:
//   assets/…          uploaded files, under their asset names
//   assets.json       the asset list (name and MD5) served by GET /admin/assets_info
//   documents/N.json  every publication document received, byte for byte
//   requests.jsonl    a log of request heads, stored uploads and documents (see requestlog.h)
//   faults.json       optional failures to act out (see faultrules.h)
//   tls/              the self-signed certificate made when none is given
// Once listening it prints "certificate: PATH" and then "listening on https://127.0.0.1:PORT".

#include "certificatefiles.h"
#include "guideservice.h"
#include "httpconnection.h"
#include "tlsserver.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>

#include <cstdio>

using namespace velko::guideservice;

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "velko-guide-service: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velko-guide-service"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A local stand-in for the guide service."));
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port (0: any free)."),
                                  QStringLiteral("N"));
    const QCommandLineOption museumId(QStringLiteral("museum-id"),
                                      QStringLiteral("The museum's number."), QStringLiteral("ID"));
    const QCommandLineOption museumKey(QStringLiteral("museum-key"),
                                       QStringLiteral("The museum's key."), QStringLiteral("KEY"));
    const QCommandLineOption dataDir(QStringLiteral("data-dir"),
                                     QStringLiteral("Folder for assets, documents and logs."),
                                     QStringLiteral("DIR"));
    const QCommandLineOption tlsCert(QStringLiteral("tls-cert"),
                                     QStringLiteral("Server certificate (PEM)."),
                                     QStringLiteral("PEM"));
    const QCommandLineOption tlsKey(QStringLiteral("tls-key"),
                                    QStringLiteral("Private key of the certificate (PEM)."),
                                    QStringLiteral("PEM"));
    parser.addOptions({port, museumId, museumKey, dataDir, tlsCert, tlsKey});
    parser.process(app);

    for (const auto &required : {port, museumId, museumKey, dataDir}) {
        if (!parser.isSet(required))
            return fail(QStringLiteral("--%1 is required").arg(required.names().constFirst()));
    }
    bool ok = false;
    const int portNumber = parser.value(port).toInt(&ok);
    if (!ok || portNumber < 0 || portNumber > 65535)
        return fail(QStringLiteral("--port must be a number from 0 to 65535"));
    const qint64 museumNumber = parser.value(museumId).toLongLong(&ok);
    if (!ok)
        return fail(QStringLiteral("--museum-id must be a number"));
    if (parser.isSet(tlsCert) != parser.isSet(tlsKey))
        return fail(QStringLiteral("--tls-cert and --tls-key go together"));

    const QString data = QDir(parser.value(dataDir)).absolutePath();
    if (!QDir().mkpath(data))
        return fail(QStringLiteral("cannot create the data folder %1").arg(data));

    CertificateFiles files{parser.value(tlsCert), parser.value(tlsKey)};
    if (files.certificate.isEmpty()) {
        QString error;
        files = CertificateFiles::ensureSelfSigned(data, &error);
        if (files.certificate.isEmpty())
            return fail(error);
    }
    const QList<QSslCertificate> chain = QSslCertificate::fromPath(files.certificate, QSsl::Pem);
    if (chain.isEmpty())
        return fail(QStringLiteral("no certificate in %1").arg(files.certificate));
    QFile keyFile(files.privateKey);
    if (!keyFile.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1").arg(files.privateKey));
    const QByteArray keyPem = keyFile.readAll();
    QSslKey key(keyPem, QSsl::Ec, QSsl::Pem);
    if (key.isNull())
        key = QSslKey(keyPem, QSsl::Rsa, QSsl::Pem);
    if (key.isNull())
        return fail(QStringLiteral("no EC or RSA private key in %1").arg(files.privateKey));

    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificateChain(chain);
    tls.setPrivateKey(key);
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);

    GuideService service(museumNumber, parser.value(museumKey), data);
    TlsServer server(tls, [&service](QSslSocket *socket) { new HttpConnection(socket, service); });
    if (!server.listen(QHostAddress::LocalHost, static_cast<quint16>(portNumber)))
        return fail(QStringLiteral("cannot listen on 127.0.0.1:%1: %2")
                        .arg(portNumber)
                        .arg(server.errorString()));

    std::printf("certificate: %s\n", qPrintable(QDir::toNativeSeparators(files.certificate)));
    std::printf("listening on https://127.0.0.1:%d\n", server.serverPort());
    std::fflush(stdout);
    return app.exec();
}
