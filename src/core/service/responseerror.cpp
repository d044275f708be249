/*
 * Maps HTTP statuses onto the three ResponseError values and names each value for the log.
 */
#include "core/service/responseerror.h"

namespace velko {

ResponseError responseErrorForStatus(int status)
{
    switch (status) {
    case 400:
        return ResponseError::notAuthenticated;
    case 500:
        return ResponseError::serverError;
    // Every other status, including 0 for a broken exchange and any 2xx, maps to networkError.
    default:
        return ResponseError::networkError;
    }
}

QString responseErrorName(ResponseError error)
{
    switch (error) {
    case ResponseError::networkError:
        return QStringLiteral("networkError");
    case ResponseError::notAuthenticated:
        return QStringLiteral("notAuthenticated");
    case ResponseError::serverError:
        return QStringLiteral("serverError");
    }
    Q_UNREACHABLE();
}

} // namespace velko
