/*
 * Draws a named SVG icon from the assets in one flat colour, centred in a square widget that lets
 * mouse events through. The static pixmap function renders a file once for each name, size and
 * colour, and keeps the result in a process-wide cache. paintEvent asks it for a pixmap at the
 * widget's shorter side.
 */
#include "guideicon.h"

#include "app/theme/assets.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace velko {

GuideIcon::GuideIcon(const QString &name, int size, const QColor &color, QWidget *parent)
    : QWidget(parent)
    , m_name(name)
    , m_color(color)
{
    setObjectName(QStringLiteral("icon-") + name);
    setFixedSize(size, size);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GuideIcon::setName(const QString &name)
{
    // An unchanged name skips the repaint.
    if (name == m_name)
        return;
    m_name = name;
    setObjectName(QStringLiteral("icon-") + name);
    update();
}

QPixmap GuideIcon::pixmap(const QString &name, int size, const QColor &color)
{
    static QHash<QString, QPixmap> cache;
    // Example key: "star|30|#ffffff".
    const QString key
        = name + QLatin1Char('|') + QString::number(size) + QLatin1Char('|') + color.name();
    if (const auto found = cache.constFind(key); found != cache.constEnd())
        return *found;
    QFile file(assetPath(QStringLiteral("icons/%1.svg").arg(name)));
    // The qMax keeps the pixmap at least 1×1 for a size of zero or below.
    QPixmap pixmap(qMax(1, size), qMax(1, size));
    pixmap.fill(Qt::transparent);
    // An unreadable file leaves a transparent pixmap. That pixmap is cached too, so the file is
    // not tried again.
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray svg = file.readAll();
        // The icon set draws in the current colour; give it ours.
        svg.replace("<path ", "<path fill=\"" + color.name().toLatin1() + "\" ");
        QSvgRenderer renderer(svg);
        QPainter painter(&pixmap);
        renderer.render(&painter);
    }
    cache.insert(key, pixmap);
    return pixmap;
}

void GuideIcon::paintEvent(QPaintEvent *)
{
    // Example: a 40×30 widget gives a side of 30, drawn at offset (5, 0).
    const int side = qMin(width(), height());
    QPainter painter(this);
    painter.drawPixmap((width() - side) / 2, (height() - side) / 2, pixmap(m_name, side, m_color));
}

} // namespace velko
