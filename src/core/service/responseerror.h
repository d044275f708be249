#pragma once

#include <QString>

namespace velko {

// The ways a call to the guide service fails.
enum class ResponseError {
    networkError, // unreachable, or an unexpected status
    notAuthenticated, // the service refused the museum's credentials (status 400)
    serverError, // the service reported an internal failure, or answered unusably
};

// 400 → notAuthenticated, 500 → serverError, any other status → networkError.
ResponseError responseErrorForStatus(int status);

// The enumerator's name, for diagnostics and test output.
QString responseErrorName(ResponseError error);

} // namespace velko
