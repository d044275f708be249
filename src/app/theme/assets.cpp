#include "assets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace velko {

QString assetsRoot()
{
    static const QString root = [] {
        const QString relative = QStringLiteral("/../share/velko/assets");
        const QString beside = QCoreApplication::applicationDirPath() + relative;
        if (QFile::exists(beside))
            return QDir::cleanPath(beside);
        // Loaded as a library from another program: look next to the library itself.
        return QDir::cleanPath(QStringLiteral(VELKO_ASSET_DIR));
    }();
    return root;
}

QString assetPath(const QString &relative)
{
    return assetsRoot() + QLatin1Char('/') + relative;
}

QIcon materialIcon(const QString &name, const QColor &color)
{
    QFile file(assetPath(QStringLiteral("icons/%1.svg").arg(name)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The icon set draws in the current colour; give it ours.
    QByteArray svg = file.readAll();
    svg.replace("<path ", "<path fill=\"" + color.name().toLatin1() + "\" ");
    QSvgRenderer renderer(svg);
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
        // The style's own disabled form of a white icon is white again; a button that cannot
        // be pressed (Undo with nothing to undo) must look so.
        QPixmap dimmed(size, size);
        dimmed.fill(Qt::transparent);
        QPainter dim(&dimmed);
        dim.setOpacity(0.38);
        dim.drawPixmap(0, 0, pixmap);
        dim.end();
        icon.addPixmap(dimmed, QIcon::Disabled);
    }
    return icon;
}

} // namespace velko
