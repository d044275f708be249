#pragma once

#include <QList>
#include <QNetworkRequest>
#include <QSslCertificate>

#include <chrono>

namespace velko {

// How requests to the guide service travel. The certificate is always verified against the
// system's trusted roots and the host name; extra certificates only add trust anchors (a
// developer's local service), they never switch verification off.
struct ConnectionSettings
{
    // A request that moves no bytes for this long ends as a network error.
    std::chrono::milliseconds stallTimeout = std::chrono::seconds(VELKO_REQUEST_STALL_SECONDS);
    // Trusted in addition to the system's roots.
    QList<QSslCertificate> extraCaCertificates;

    // The build's settings: the stall bound above and, when the build names one
    // (VELKO_EXTRA_CA_FILE), the certificates of that PEM file.
    static ConnectionSettings defaults();

    // HTTP/1.1 only (so uploads stream), the stall bound and the trust anchors. A GET follows
    // redirects only within the same origin (the credentials go nowhere else); any other method
    // follows none, so a redirected POST is never re-sent or turned into a GET and its 3xx
    // status is the outcome.
    void applyTo(QNetworkRequest &request, const QByteArray &method) const;
};

} // namespace velko
