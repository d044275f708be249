#include "core/service/connectionsettings.h"

#include <QSslConfiguration>

#ifndef VELKO_EXTRA_CA_FILE
#define VELKO_EXTRA_CA_FILE ""
#endif

namespace velko {

namespace {

// The system's trusted roots, read once per run: reading them parses every certificate file of
// the system, which took longer than uploading a 10 MB asset when it was done per request.
const QList<QSslCertificate> &systemRoots()
{
    static const QList<QSslCertificate> roots = QSslConfiguration::systemCaCertificates();
    return roots;
}

} // namespace

ConnectionSettings ConnectionSettings::defaults()
{
    ConnectionSettings settings;
    const QString caFile = QStringLiteral(VELKO_EXTRA_CA_FILE);
    if (!caFile.isEmpty())
        settings.extraCaCertificates = QSslCertificate::fromPath(caFile, QSsl::Pem);
    return settings;
}

void ConnectionSettings::applyTo(QNetworkRequest &request, const QByteArray &method) const
{
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
        method == "GET" ? QNetworkRequest::SameOriginRedirectPolicy
                        : QNetworkRequest::ManualRedirectPolicy);
    // Qt's own timer may fire up to a twentieth early: the exchange's precise watchdog
    // (finishExchange) keeps the bound, this one is a backstop just beyond it.
    request.setTransferTimeout(static_cast<int>(stallTimeout.count() + stallTimeout.count() / 10));
    if (!extraCaCertificates.isEmpty()) {
        // Adding anchors switches off the on-demand loading of the system roots, so they are
        // listed explicitly.
        QSslConfiguration configuration = request.sslConfiguration();
        configuration.setCaCertificates(systemRoots() + extraCaCertificates);
        request.setSslConfiguration(configuration);
    }
}

} // namespace velko
