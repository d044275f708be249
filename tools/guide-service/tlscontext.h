#pragma once

#include "certificatefiles.h"

#include <openssl/ssl.h>

#include <QString>

namespace velko::guideservice {

// The server's TLS setup: the service's own certificate, or for new connections while
// faults.json asks for it, the certificate for another host.
class TlsContext
{
public:
    TlsContext(CertificateFiles served, CertificateFiles otherHost, QString faultsFile);
    ~TlsContext();
    TlsContext(const TlsContext &) = delete;
    TlsContext &operator=(const TlsContext &) = delete;

    // Reads the other host's certificate; false with the reason in *error.
    bool load(QString *error);
    // Sets up the server's context (the served certificate and the per-connection choice).
    bool setUp(SSL_CTX &context, QString *error) const;

private:
    static int chooseCertificate(SSL *ssl, void *self);

    CertificateFiles m_served;
    CertificateFiles m_otherHost;
    QString m_faultsFile;
    X509 *m_otherCertificate = nullptr;
    EVP_PKEY *m_otherKey = nullptr;
};

} // namespace velko::guideservice
