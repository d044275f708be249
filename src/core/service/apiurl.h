#pragma once

#include <QString>

namespace velko {

// The guide service's base URL (https, host, no trailing slash), fixed when the program is
// built (CMake cache entry VELKO_API_URL).
inline const QString apiURL = QStringLiteral(VELKO_API_URL);

} // namespace velko
