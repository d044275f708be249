#include "paths.h"

namespace velko {

QString convertPathToPosix(const QString &path)
{
    QString converted = path;
    converted.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return converted;
}

QString relativeAssetPath(const QString &projectFolder, const QString &filePath)
{
    const QString file = convertPathToPosix(filePath);
    const QString prefix = projectFolder + QLatin1Char('/');
    if (!file.startsWith(prefix) || file.size() == prefix.size())
        return {};
    return file.mid(projectFolder.size());
}

QString fullAssetPath(const QString &projectFolder, const QString &assetPath)
{
    return projectFolder + assetPath;
}

} // namespace velko
