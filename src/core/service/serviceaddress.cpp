/*
 * Validates the service address and the optional CA file given as options, and builds a
 * ServiceAddress from them. It turns that address into connection settings on top of the build
 * defaults, and writes it to and reads it from a CBOR message. fromOptions returns an error text
 * instead of throwing. fromMessage requires only the url key and takes the other fields as they
 * come.
 */
#include "core/service/serviceaddress.h"

#include "core/service/apiurl.h"

#include <QCborMap>
#include <QCborValue>
#include <QFileInfo>
#include <QUrl>

namespace velko {

namespace {

const QString kUrlKey = QStringLiteral("url");
const QString kCaFileKey = QStringLiteral("caFile");
const QString kCertificatesKey = QStringLiteral("certificates");

} // namespace

std::variant<ServiceAddress, QString> ServiceAddress::fromOptions(
    const QString &url, const QString &caFile)
{
    ServiceAddress address;
    // A blank or whitespace-only url means the build's apiURL, and the trimmed text is what gets
    // validated.
    address.baseUrl = url.trimmed().isEmpty() ? apiURL : url.trimmed();
    const QUrl parsed(address.baseUrl, QUrl::StrictMode);
    // Only https with a host and no query, fragment or user info passes; the message quotes the
    // raw option, not the trimmed one.
    if (!parsed.isValid() || parsed.scheme() != u"https" || parsed.host().isEmpty()
        || parsed.hasQuery() || parsed.hasFragment() || !parsed.userInfo().isEmpty())
        return QStringLiteral("--service: \"%1\" is not an https address such as "
                              "https://guide.example.org")
            .arg(url);
    while (address.baseUrl.endsWith(u'/'))
        address.baseUrl.chop(1);

    if (!caFile.isEmpty()) {
        // Readability is checked first, so an unreadable path and a file without PEM blocks give
        // distinct messages.
        if (!QFileInfo(caFile).isReadable() || QFileInfo(caFile).isDir())
            return QStringLiteral("--ca-file: cannot read %1").arg(caFile);
        address.certificates = QSslCertificate::fromPath(caFile, QSsl::Pem);
        if (address.certificates.isEmpty())
            return QStringLiteral("--ca-file: no PEM certificate in %1").arg(caFile);
        address.caFile = caFile;
    }
    return address;
}

bool ServiceAddress::isBuildDefault() const
{
    // Any extra certificate makes the address non-default, even when the url is apiURL.
    return baseUrl == apiURL && certificates.isEmpty();
}

ConnectionSettings ServiceAddress::connectionSettings() const
{
    ConnectionSettings settings = ConnectionSettings::defaults();
    // The certificates are appended, so anchors from a CA file named by the build and from this
    // address both apply.
    settings.extraCaCertificates += certificates;
    return settings;
}

QByteArray ServiceAddress::toMessage() const
{
    QCborMap map;
    map.insert(kUrlKey, baseUrl);
    map.insert(kCaFileKey, caFile);
    QByteArray pem;
    for (const QSslCertificate &certificate : certificates)
        pem += certificate.toPem();
    map.insert(kCertificatesKey, pem);
    return QCborValue(map).toCbor();
}

std::optional<ServiceAddress> ServiceAddress::fromMessage(const QByteArray &message)
{
    // Malformed CBOR yields an empty map, which is stopped by the url check.
    const QCborMap map = QCborValue::fromCbor(message).toMap();
    if (!map.contains(kUrlKey))
        return std::nullopt;
    // The certificates travel themselves: the file read at the start may be gone by now.
    ServiceAddress address;
    address.baseUrl = map.value(kUrlKey).toString();
    address.caFile = map.value(kCaFileKey).toString();
    address.certificates
        = QSslCertificate::fromData(map.value(kCertificatesKey).toByteArray(), QSsl::Pem);
    return address;
}

} // namespace velko
