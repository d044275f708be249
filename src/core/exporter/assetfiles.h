#pragma once

#include <QString>

#include <optional>

namespace velko {

// Where the file of an asset name lies in the project folder, and whether reading it is safe.
namespace assetfiles {

// The folder's path, "/" and the name, exactly as the service and the documents name it (the
// doubled slash of "/work/museum//images/hall.jpg" names the same file).
QString localPath(const QString &folder, const QString &name);

// The name leads outside the folder: through a ".." segment, or through a symbolic link whose
// target lies outside. Such a file is never read or uploaded.
bool leadsOutside(const QString &folder, const QString &name);

// The file exists as a regular file (a link is followed).
bool exists(const QString &folder, const QString &name);

} // namespace assetfiles

} // namespace velko
