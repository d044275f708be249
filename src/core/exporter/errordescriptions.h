#pragma once

#include "core/exporter/velkoerrordescription.h"
#include "core/service/responseerror.h"

namespace velko {

class S;

// The fixed problems of a publication, in the interface language of the catalogue given.
VelkoErrorDescription getMuseumNotFound(const S &s);
VelkoErrorDescription getExcursionsNotFound(const S &s);
VelkoErrorDescription getNetworkError(const S &s);
VelkoErrorDescription getAuthenticationError(const S &s);
VelkoErrorDescription getServerError(const S &s);

// The one description of a failed service call.
VelkoErrorDescription getResponseErrorDescription(ResponseError error, const S &s);

// Whether the problem described may pass by itself, so that running the same publication again
// is worth offering: the network and the service's own faults, not a refused key or a file.
bool mayPassOnRetry(const VelkoErrorDescription &description, const S &s);

// A project file (document or asset) that exists but could not be read; names the file and the
// reason.
VelkoErrorDescription getFileNotReadable(const QString &file, const QString &reason, const S &s);

} // namespace velko
