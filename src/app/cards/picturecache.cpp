/*
 * Decodes pictures on a low-priority thread pool and keeps them in a cache bounded by kilobytes,
 * keyed by path, modification time and size. picture() answers from the cache at once, or starts
 * one read for the key and answers nothing. The watcher's handler runs on the cache's thread,
 * stores the image and emits loaded(path), after which the caller asks again. m_pending stops a
 * second request for the same key from starting another read.
 */
#include "picturecache.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QImageReader>
#include <QtConcurrent>

namespace velko {

PictureCache::PictureCache(QObject *parent)
    : QObject(parent)
{
    // Costs are in kilobytes: about 96 MB of decoded pictures.
    m_pictures.setMaxCost(96 * 1024);
    // One core is left to the window, but there is always at least one reader: 8 cores give 7, 1
    // core gives 1.
    m_decoders.setMaxThreadCount(qMax(1, QThread::idealThreadCount() - 1));
    m_decoders.setThreadPriority(QThread::LowPriority);
}

PictureCache &PictureCache::instance()
{
    // Made on first use and parented to the application object, so it is deleted with it.
    static PictureCache *cache = new PictureCache(QCoreApplication::instance());
    return *cache;
}

QString PictureCache::keyOf(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return path + QStringLiteral("|missing");
    // An edited file gets a new key and is read again; its old entry stays until the cache evicts
    // it.
    return path + QLatin1Char('|') + QString::number(info.lastModified().toMSecsSinceEpoch())
        + QLatin1Char('|') + QString::number(info.size());
}

std::optional<QImage> PictureCache::picture(const QString &path)
{
    const QString key = keyOf(path);
    if (const QImage *image = m_pictures.object(key))
        return *image;
    // A missing file answers a null image at once; nothing is cached or read.
    if (!QFileInfo::exists(path))
        return QImage();
    // Already being read: the caller waits for loaded().
    if (m_pending.contains(key))
        return std::nullopt;
    m_pending.insert(key);
    auto *watcher = new QFutureWatcher<QImage>(this);
    connect(watcher, &QFutureWatcher<QImage>::finished, this, [this, watcher, key, path] {
        const QImage image = watcher->result();
        watcher->deleteLater();
        m_pending.remove(key);
        // The cost is at least 1 so that a null image, from a file that is not a picture, still
        // takes a slot and answers null until the file changes. An 800×600 ARGB32 image costs
        // 1,920,000 / 1024 = 1875.
        m_pictures.insert(key, new QImage(image), qMax<qsizetype>(1, image.sizeInBytes() / 1024));
        emit loaded(path);
    });
    watcher->setFuture(QtConcurrent::run(&m_decoders, [path] { return decode(path); }));
    return std::nullopt;
}

QImage PictureCache::decode(const QString &path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // When the size is known the reader scales while decoding: 4000×3000 becomes 800×600.
    if (size.isValid() && qMax(size.width(), size.height()) > kMaxSide)
        reader.setScaledSize(size.scaled(kMaxSide, kMaxSide, Qt::KeepAspectRatio));
    QImage image = reader.read();
    // Scales afterwards when the size was unknown or the format did not honour the scaled size.
    if (!image.isNull() && qMax(image.width(), image.height()) > kMaxSide)
        image = image.scaled(kMaxSide, kMaxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

} // namespace velko
