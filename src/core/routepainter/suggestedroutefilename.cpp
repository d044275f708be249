#include "suggestedroutefilename.h"

namespace velko {

QString suggestedRouteFileName(const QString &picturePath)
{
    QString name = picturePath.mid(picturePath.lastIndexOf(QLatin1Char('/')) + 1);
    // A leading dot starts a hidden file's name, not an extension.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        name.truncate(dot);
    return name + QStringLiteral("_route.png");
}

} // namespace velko
