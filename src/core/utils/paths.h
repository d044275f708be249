#pragma once

#include <QString>

#include <filesystem>

namespace velko {

// The path with every backslash turned into a forward slash.
QString convertPathToPosix(const QString &path);

// The stored form of a file inside the project folder ("/images/hall.jpg"), or an empty text
// when the file does not lie inside it. A sibling folder sharing the name's prefix is outside.
QString relativeAssetPath(const QString &projectFolder, const QString &filePath);

// The full path of a stored asset: the folder's text immediately followed by the stored path.
QString fullAssetPath(const QString &projectFolder, const QString &assetPath);

// The path as std::filesystem takes it on this system: the file-name encoding on POSIX systems,
// UTF-16 with native separators on Windows, so that no name is garbled on either.
std::filesystem::path filesystemPath(const QString &path);

} // namespace velko
