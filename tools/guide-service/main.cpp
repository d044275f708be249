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
//   tls/              the self-signed certificate made when none is given, and the certificate
//                     for another host that a fault rule can ask for
// HTTP, TLS and multipart bodies are cpp-httplib's; each connection is served on one of its
// worker threads, one request per connection.
// Once listening it prints "certificate: PATH" and then "listening on https://127.0.0.1:PORT".

#include "certificatefiles.h"
#include "guideservice.h"
#include "tlscontext.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <httplib.h>

#include <csignal>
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
    // A client that goes away mid-answer must not end the service.
    std::signal(SIGPIPE, SIG_IGN);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A local stand-in for the guide service."));
    parser.addHelpOption();
    const QCommandLineOption port(
        QStringLiteral("port"), QStringLiteral("Port (0: any free)."), QStringLiteral("N"));
    const QCommandLineOption museumId(
        QStringLiteral("museum-id"), QStringLiteral("The museum's number."), QStringLiteral("ID"));
    const QCommandLineOption museumKey(
        QStringLiteral("museum-key"), QStringLiteral("The museum's key."), QStringLiteral("KEY"));
    const QCommandLineOption dataDir(QStringLiteral("data-dir"),
        QStringLiteral("Folder for assets, documents and logs."), QStringLiteral("DIR"));
    const QCommandLineOption tlsCert(QStringLiteral("tls-cert"),
        QStringLiteral("Server certificate (PEM)."), QStringLiteral("PEM"));
    const QCommandLineOption tlsKey(QStringLiteral("tls-key"),
        QStringLiteral("Private key of the certificate (PEM)."), QStringLiteral("PEM"));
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

    QString error;
    CertificateFiles served{parser.value(tlsCert), parser.value(tlsKey)};
    if (served.certificate.isEmpty()) {
        served = CertificateFiles::ensureSelfSigned(data, &error);
        if (served.certificate.isEmpty())
            return fail(error);
    }
    const CertificateFiles otherHost = CertificateFiles::ensureOtherHost(data, served, &error);
    if (otherHost.certificate.isEmpty())
        return fail(error);

    GuideService service(museumNumber, parser.value(museumKey), data);
    TlsContext tls(served, otherHost, service.faultsFile());
    if (!tls.load(&error))
        return fail(error);
    httplib::SSLServer server([&](SSL_CTX &context) { return tls.setUp(context, &error); });
    if (!server.is_valid())
        return fail(error);
    // One request per connection, as the client's fault handling expects a fresh one each time.
    server.set_keep_alive_max_count(1);
    // Patient as a real service: a slow client (a loaded machine, a big file) is not cut off.
    server.set_keep_alive_timeout(60);
    server.set_read_timeout(300);
    server.set_write_timeout(60);
    service.serve(server);

    const int bound = portNumber == 0
        ? server.bind_to_any_port("127.0.0.1")
        : (server.bind_to_port("127.0.0.1", portNumber) ? portNumber : -1);
    if (bound <= 0)
        return fail(QStringLiteral("cannot listen on 127.0.0.1:%1").arg(portNumber));

    std::printf("certificate: %s\n", qPrintable(QDir::toNativeSeparators(served.certificate)));
    std::printf("listening on https://127.0.0.1:%d\n", bound);
    std::fflush(stdout);
    return server.listen_after_bind() ? 0 : 1;
}
