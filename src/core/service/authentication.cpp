/*
 * Builds HTTP Basic credentials from the museum's id and key, and an interceptor that adds them to
 * requests.
 */
#include "core/service/authentication.h"

namespace velko {

QString getBasicAuthorizationKey(qint64 museumId, const QString &museumKey)
{
    const QByteArray credentials = QString::number(museumId).toUtf8() + ':' + museumKey.toUtf8();
    return QStringLiteral("Basic ") + QString::fromLatin1(credentials.toBase64());
}

RequestInterceptor getAuthenticationInterceptor(qint64 museumId, const QString &museumKey)
{
    // The header value is built once, and each request is copied and given it, leaving the
    // caller's request unchanged.
    const QByteArray value = getBasicAuthorizationKey(museumId, museumKey).toLatin1();
    return [value](const QNetworkRequest &request) {
        QNetworkRequest copy(request);
        copy.setRawHeader("Authorization", value);
        return copy;
    };
}

} // namespace velko
