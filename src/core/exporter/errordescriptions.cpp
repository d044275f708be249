/*
 * Builds the fixed error descriptions of a publication from the localized catalogue and maps a
 * failed service call onto one of them. It decides whether a retry is worth offering by comparing
 * a description with freshly built network and server descriptions.
 */
#include "core/exporter/errordescriptions.h"

#include "core/l10n/s.h"

namespace velko {

VelkoErrorDescription getMuseumNotFound(const S &s)
{
    return {s.museum(), s.savedMuseumNotFound()};
}

VelkoErrorDescription getExcursionsNotFound(const S &s)
{
    return {s.savedExcursionsNotFound(), s.excursions()};
}

VelkoErrorDescription getNetworkError(const S &s)
{
    return {s.canNotConnectToServer(), s.checkInternetConnection()};
}

VelkoErrorDescription getAuthenticationError(const S &s)
{
    return {s.getConnectionKey(), s.checkYourKeyCorrectness()};
}

VelkoErrorDescription getServerError(const S &s)
{
    return {s.serverSideProblem(), s.callToSupport()};
}

VelkoErrorDescription getResponseErrorDescription(ResponseError error, const S &s)
{
    switch (error) {
    case ResponseError::networkError:
        return getNetworkError(s);
    case ResponseError::notAuthenticated:
        return getAuthenticationError(s);
    case ResponseError::serverError:
        return getServerError(s);
    }
    // Reached only for a value outside the three enumerators, such as one cast from an integer.
    throw std::logic_error("unknown ResponseError");
}

bool mayPassOnRetry(const VelkoErrorDescription &description, const S &s)
{
    // The match depends on s: a description built from a catalogue in another language does not
    // compare equal.
    return description == getNetworkError(s) || description == getServerError(s);
}

VelkoErrorDescription getFileNotReadable(const QString &file, const QString &reason, const S &s)
{
    return {s.fileNotReadable(), s.fileNotReadableFull(file, reason)};
}

} // namespace velko
