/*
 * Returns the version number and commit supplied by generated build macros, and joins them as
 * "number (commit)".
 */
#include "buildversion.h"

#include "core/about/buildversion_generated.h"

namespace velko {

QString BuildVersion::number()
{
    return QStringLiteral(VELKO_VERSION_NUMBER);
}

QString BuildVersion::commit()
{
    return QStringLiteral(VELKO_VERSION_COMMIT);
}

QString BuildVersion::text()
{
    return QStringLiteral("%1 (%2)").arg(number(), commit());
}

} // namespace velko
