/*
 * Creates, through the openssl command-line tool, the TLS certificate and key the service serves,
 * and a second pair signed by the first for another host name. Each ensure function returns the
 * existing files when both are present. Otherwise it makes the tls folder and runs openssl; on
 * failure it removes what was left so the next call tries again. The private key ends up readable
 * and writable by its owner only.
 */
#include "certificatefiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace velko::guideservice {

namespace {

// Runs the openssl tool; false with its output in *error.
bool runOpenssl(const QStringList &arguments, QString *error)
{
    QProcess openssl;
    // Merged channels put openssl's messages into the one output that is appended to the error
    // text.
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("openssl"), arguments);
    // This waits up to one minute; a timeout, a crash or a nonzero exit all count as failure.
    if (!openssl.waitForFinished(60000) || openssl.exitStatus() != QProcess::NormalExit
        || openssl.exitCode() != 0) {
        *error = QStringLiteral("openssl could not make a certificate: %1%2")
                     .arg(openssl.errorString(), QString::fromLocal8Bit(openssl.readAll()));
        return false;
    }
    return true;
}

// Removing both files after any failure keeps a half-made pair from passing the existence check on
// the next call.
CertificateFiles discard(const CertificateFiles &files)
{
    QFile::remove(files.certificate);
    QFile::remove(files.privateKey);
    return {};
}

} // namespace

CertificateFiles CertificateFiles::ensureSelfSigned(const QString &dataDirectory, QString *error)
{
    const QString folder = dataDirectory + QStringLiteral("/tls");
    const CertificateFiles files{
        folder + QStringLiteral("/cert.pem"), folder + QStringLiteral("/key.pem")};
    if (QFile::exists(files.certificate) && QFile::exists(files.privateKey))
        return files;

    QDir().mkpath(folder);
    // -nodes leaves the key unencrypted so it loads without a passphrase, and -x509 makes req
    // issue the self-signed certificate directly.
    if (!runOpenssl({QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                        QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                        QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                        QStringLiteral("-keyout"), files.privateKey, QStringLiteral("-out"),
                        files.certificate, QStringLiteral("-days"), QStringLiteral("825"),
                        QStringLiteral("-subj"), QStringLiteral("/CN=velko-guide-service"),
                        QStringLiteral("-addext"),
                        QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost")},
            error))
        return discard(files);
    QFile::setPermissions(files.privateKey, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return files;
}

CertificateFiles CertificateFiles::ensureOtherHost(
    const QString &dataDirectory, const CertificateFiles &issuer, QString *error)
{
    const QString folder = dataDirectory + QStringLiteral("/tls");
    const CertificateFiles files{folder + QStringLiteral("/other-host-cert.pem"),
        folder + QStringLiteral("/other-host-key.pem")};
    if (QFile::exists(files.certificate) && QFile::exists(files.privateKey))
        return files;

    QDir().mkpath(folder);
    // The signing request only passes between the two openssl runs and is removed whether they
    // succeed or not.
    const QString request = folder + QStringLiteral("/other-host.csr");
    // The && skips signing when making the key and request failed, which leaves that first error
    // in *error; -copy_extensions copy carries the request's subjectAltName into the signed
    // certificate.
    const bool made
        = runOpenssl({QStringLiteral("req"), QStringLiteral("-new"), QStringLiteral("-newkey"),
                         QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                         QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                         QStringLiteral("-keyout"), files.privateKey, QStringLiteral("-out"),
                         request, QStringLiteral("-subj"), QStringLiteral("/CN=other-host.invalid"),
                         QStringLiteral("-addext"),
                         QStringLiteral("subjectAltName=DNS:other-host.invalid")},
              error)
        && runOpenssl(
            {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), request,
                QStringLiteral("-CA"), issuer.certificate, QStringLiteral("-CAkey"),
                issuer.privateKey, QStringLiteral("-set_serial"), QStringLiteral("2"),
                QStringLiteral("-days"), QStringLiteral("825"), QStringLiteral("-copy_extensions"),
                QStringLiteral("copy"), QStringLiteral("-out"), files.certificate},
            error);
    QFile::remove(request);
    if (!made)
        return discard(files);
    QFile::setPermissions(files.privateKey, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return files;
}

} // namespace velko::guideservice
