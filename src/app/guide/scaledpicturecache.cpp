#include "scaledpicturecache.h"

#include "app/cards/picturecache.h"
#include "app/theme/theme.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QtConcurrent>

namespace velko {

ScaledPictureCache::ScaledPictureCache(QObject *parent)
    : QObject(parent)
{
    // Costs are in kilobytes: about 64 MB of pictures at their shown sizes.
    m_pictures.setMaxCost(64 * 1024);
}

ScaledPictureCache &ScaledPictureCache::instance()
{
    static ScaledPictureCache *cache = new ScaledPictureCache(QCoreApplication::instance());
    return *cache;
}

QString ScaledPictureCache::keyOf(const QString &path, QSize size, bool fade)
{
    const QFileInfo info(path);
    const QString stamp = info.exists() ? QString::number(info.lastModified().toMSecsSinceEpoch())
            + QLatin1Char('.') + QString::number(info.size())
                                        : QStringLiteral("missing");
    return QStringLiteral("%1|%2|%3x%4|%5")
        .arg(path, stamp)
        .arg(size.width())
        .arg(size.height())
        .arg(fade ? 1 : 0);
}

std::optional<QImage> ScaledPictureCache::picture(const QString &path, QSize size, bool fade)
{
    if (size.isEmpty() || !QFileInfo(path).isFile())
        return QImage();
    const QString key = keyOf(path, size, fade);
    if (const QImage *image = m_pictures.object(key))
        return *image;
    if (m_pending.contains(key))
        return std::nullopt;
    m_pending.insert(key);
    auto *watcher = new QFutureWatcher<QImage>(this);
    connect(watcher, &QFutureWatcher<QImage>::finished, this, [this, watcher, key] {
        const QImage image = watcher->result();
        watcher->deleteLater();
        m_pending.remove(key);
        m_pictures.insert(key, new QImage(image), qMax<qsizetype>(1, image.sizeInBytes() / 1024));
        emit ready(key);
    });
    // On the window's picture readers, shared with the exhibit list: pools of their own would
    // together take every core.
    watcher->setFuture(QtConcurrent::run(&PictureCache::instance().readers(),
        [path, size, fade] { return render(path, size, fade); }));
    return std::nullopt;
}

QImage ScaledPictureCache::render(const QString &path, QSize size, bool fade)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QSize source = reader.size();
    // Rotated photos report their stored size; the shown one is turned.
    if (source.isValid()
        && reader.transformation().testFlag(QImageIOHandler::TransformationRotate90))
        source.transpose();
    if (source.isValid() && (source.width() > size.width() || source.height() > size.height())) {
        const QSize target = source.scaled(size, Qt::KeepAspectRatio);
        // Decoders that can shrink while reading (JPEG) do most of the work here.
        reader.setScaledSize(
            reader.transformation().testFlag(QImageIOHandler::TransformationRotate90)
                ? target.transposed()
                : target);
    }
    QImage image = reader.read();
    if (image.isNull())
        return {};
    if (image.width() > size.width() || image.height() > size.height())
        image = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (fade) {
        // Darkens the picture's own pixels into the theme colour towards its bottom edge.
        QPainter painter(&image);
        QLinearGradient gradient(0, image.height(), 0, 0);
        QColor clear = Theme::primaryColor;
        clear.setAlpha(0);
        gradient.setColorAt(0, Theme::primaryColor);
        gradient.setColorAt(1, clear);
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        painter.fillRect(image.rect(), gradient);
    }
    return image;
}

} // namespace velko
