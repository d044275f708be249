/*
 * Converts between stored asset paths, which use forward slashes and begin with a slash after the
 * project folder, and file-system paths.
 */
#include "paths.h"

#include <QDir>
#include <QFile>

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
    // Only filePath is converted, so projectFolder must already use forward slashes; "/p" and
    // "/p/images/a.jpg" give "/images/a.jpg".
    return file.mid(projectFolder.size());
}

QString fullAssetPath(const QString &projectFolder, const QString &assetPath)
{
    return projectFolder + assetPath;
}

std::filesystem::path filesystemPath(const QString &path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(QDir::toNativeSeparators(path).toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

} // namespace velko
