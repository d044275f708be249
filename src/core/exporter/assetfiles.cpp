#include "core/exporter/assetfiles.h"

#include <QDir>
#include <QFileInfo>

namespace velko::assetfiles {

QString localPath(const QString &folder, const QString &name)
{
    // The folder may end in "/" and the name starts with one: the path shown in messages has one.
    QStringView base(folder);
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    QStringView rest(name);
    while (rest.startsWith(QLatin1Char('/')))
        rest = rest.mid(1);
    QString path;
    path.reserve(base.size() + 1 + rest.size());
    return path.append(base).append(QLatin1Char('/')).append(rest);
}

bool leadsOutside(const QString &folder, const QString &name)
{
    const QString relative = QDir::cleanPath(QStringLiteral("./") + name);
    if (relative == u".." || relative.startsWith(u"../"))
        return true;
    // The target of a link, or of a folder on the way that is a link.
    const QFileInfo file(localPath(folder, name));
    if (!file.exists())
        return false;
    const QString root = QFileInfo(folder).canonicalFilePath();
    const QString target = file.canonicalFilePath();
    return root.isEmpty() || !target.startsWith(root + QLatin1Char('/'));
}

bool exists(const QString &folder, const QString &name)
{
    return QFileInfo(localPath(folder, name)).isFile();
}

} // namespace velko::assetfiles
