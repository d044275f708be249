#include "certificatefiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace velko::guideservice {

CertificateFiles CertificateFiles::ensureSelfSigned(const QString &dataDirectory, QString *error)
{
    const QString folder = dataDirectory + QStringLiteral("/tls");
    const CertificateFiles files{folder + QStringLiteral("/cert.pem"),
                                 folder + QStringLiteral("/key.pem")};
    if (QFile::exists(files.certificate) && QFile::exists(files.privateKey))
        return files;

    QDir().mkpath(folder);
    QProcess openssl;
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                   QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-keyout"), files.privateKey, QStringLiteral("-out"),
                   files.certificate, QStringLiteral("-days"), QStringLiteral("825"),
                   QStringLiteral("-subj"), QStringLiteral("/CN=velko-guide-service"),
                   QStringLiteral("-addext"),
                   QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost")});
    if (!openssl.waitForFinished(60000) || openssl.exitStatus() != QProcess::NormalExit
        || openssl.exitCode() != 0) {
        *error = QStringLiteral("openssl could not make a certificate: %1%2")
                     .arg(openssl.errorString(), QString::fromLocal8Bit(openssl.readAll()));
        QFile::remove(files.certificate);
        QFile::remove(files.privateKey);
        return {};
    }
    QFile::setPermissions(files.privateKey, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return files;
}

} // namespace velko::guideservice
