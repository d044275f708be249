#pragma once

#include "core/service/requestinterceptor.h"

#include <QString>

namespace velko {

// "Basic " and the Base64 of "<museumId>:<museumKey>" (UTF-8, standard alphabet, padded).
QString getBasicAuthorizationKey(qint64 museumId, const QString &museumKey);

// Sets "Authorization" to getBasicAuthorizationKey() on every request, replacing any earlier
// value.
RequestInterceptor getAuthenticationInterceptor(qint64 museumId, const QString &museumKey);

} // namespace velko
