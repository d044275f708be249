#pragma once

#include <QString>

namespace velko::guideservice {

struct CertificateFiles
{
    QString certificate;
    QString privateKey;

    // <data>/tls/cert.pem and key.pem, made on first use with the openssl tool: a self-signed
    // certificate (also usable as its own CA) for 127.0.0.1 and localhost, valid 825 days.
    // Kept across restarts so that a trusted copy stays valid. Empty on failure, with the
    // reason in *error.
    static CertificateFiles ensureSelfSigned(const QString &dataDirectory, QString *error);
    // <data>/tls/other-host-cert.pem and other-host-key.pem: a certificate for the name
    // other-host.invalid only, issued by the served certificate, so that a client trusting the
    // service sees nothing wrong but the host name. Made on first use like the one above.
    static CertificateFiles ensureOtherHost(
        const QString &dataDirectory, const CertificateFiles &issuer, QString *error);
};

} // namespace velko::guideservice
