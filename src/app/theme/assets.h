#pragma once

#include <QIcon>
#include <QString>

namespace velko {

// Where the shipped assets (flags, icons, logo) lie: <prefix>/share/velko/assets beside the
// binaries, in the build tree and in an installation alike.
QString assetsRoot();
QString assetPath(const QString &relative);

// A Material Design icon by its name ("folder", "image"), tinted with the colour.
QIcon materialIcon(const QString &name, const QColor &color);

} // namespace velko
