/*
 * Sets up an OpenSSL server context with the served certificate and key. It also installs a
 * certificate callback that swaps in another host's pair for a connection while the faults file
 * asks for it. load reads that other pair in advance, so the callback only has to install it; the
 * destructor frees it. The callback keeps a pointer to this object, so it must outlive every
 * context set up with it.
 */
#include "tlscontext.h"

#include "faultrules.h"

#include <openssl/err.h>
#include <openssl/pem.h>

namespace velko::guideservice {

namespace {

QString lastOpensslError()
{
    // Takes the earliest error queued on this thread and formats it into a fixed buffer, truncated
    // to fit.
    char text[256] = {};
    ERR_error_string_n(ERR_get_error(), text, sizeof text);
    return QString::fromLatin1(text);
}

} // namespace

TlsContext::TlsContext(CertificateFiles served, CertificateFiles otherHost, QString faultsFile)
    : m_served(std::move(served))
    , m_otherHost(std::move(otherHost))
    , m_faultsFile(std::move(faultsFile))
{ }

TlsContext::~TlsContext()
{
    // Both free functions accept null, so destruction works even if load failed or never ran.
    X509_free(m_otherCertificate);
    EVP_PKEY_free(m_otherKey);
}

bool TlsContext::load(QString *error)
{
    BIO *certificate = BIO_new_file(qPrintable(m_otherHost.certificate), "r");
    if (certificate) {
        m_otherCertificate = PEM_read_bio_X509(certificate, nullptr, nullptr, nullptr);
        BIO_free(certificate);
    }
    BIO *key = BIO_new_file(qPrintable(m_otherHost.privateKey), "r");
    if (key) {
        m_otherKey = PEM_read_bio_PrivateKey(key, nullptr, nullptr, nullptr);
        BIO_free(key);
    }
    if (!m_otherCertificate || !m_otherKey) {
        *error
            = QStringLiteral("cannot read %1: %2").arg(m_otherHost.certificate, lastOpensslError());
        return false;
    }
    return true;
}

bool TlsContext::setUp(SSL_CTX &context, QString *error) const
{
    SSL_CTX_set_min_proto_version(&context, TLS1_2_VERSION);
    // Every connection shows a certificate, so a fault rule takes effect at the next one.
    SSL_CTX_set_session_cache_mode(&context, SSL_SESS_CACHE_OFF);
    // The ticket option stops TLS 1.2 tickets and zero tickets stops TLS 1.3 ones. With the cache
    // off, no session is resumed, so every handshake runs the certificate callback.
    SSL_CTX_set_options(&context, SSL_OP_NO_TICKET);
    SSL_CTX_set_num_tickets(&context, 0);
    if (SSL_CTX_use_certificate_chain_file(&context, qPrintable(m_served.certificate)) != 1) {
        *error = QStringLiteral("no certificate in %1: %2")
                     .arg(m_served.certificate, lastOpensslError());
        return false;
    }
    // check_private_key also requires that the key matches the certificate loaded above.
    if (SSL_CTX_use_PrivateKey_file(&context, qPrintable(m_served.privateKey), SSL_FILETYPE_PEM)
            != 1
        || SSL_CTX_check_private_key(&context) != 1) {
        *error = QStringLiteral("no matching private key in %1: %2")
                     .arg(m_served.privateKey, lastOpensslError());
        return false;
    }
    // The callback argument is a plain void pointer, hence the const_cast; chooseCertificate only
    // reads through it.
    SSL_CTX_set_cert_cb(&context, &TlsContext::chooseCertificate, const_cast<TlsContext *>(this));
    return true;
}

int TlsContext::chooseCertificate(SSL *ssl, void *self)
{
    const auto *tls = static_cast<const TlsContext *>(self);
    // The faults file is consulted on every handshake. Returning 1 with nothing changed keeps the
    // served pair, and returning 0 aborts the handshake.
    if (!FaultRule::wantsOtherHostCertificate(tls->m_faultsFile))
        return 1;
    // Replaces, for this connection only, what the context would present.
    return SSL_use_certificate(ssl, tls->m_otherCertificate) == 1
            && SSL_use_PrivateKey(ssl, tls->m_otherKey) == 1
        ? 1
        : 0;
}

} // namespace velko::guideservice
