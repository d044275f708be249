#pragma once

#include <QCache>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QThreadPool>

#include <optional>

namespace velko {

// Pictures of the project decoded off the UI thread (one core always left to it), reduced to at
// most kMaxSide pixels on their longer side, and kept while they are used. A changed file (new time
// or size) is read again.
class PictureCache : public QObject
{
    Q_OBJECT

public:
    // Cards are painted at most about 760 pixels wide and pickers' thumbnails far smaller; a
    // larger picture would only cost memory (a 12-megapixel photo at 1600 pixels is 7 MB).
    static constexpr int kMaxSide = 800;

    static PictureCache &instance();

    // The picture when it has been read: a null image for a file that is missing or not a
    // picture. Nothing yet means it is being read; loaded() follows.
    std::optional<QImage> picture(const QString &path);

    // Reads a picture as the cache does, on the calling thread.
    static QImage decode(const QString &path);

    // The threads every picture of the window is read on, the preview's included: fewer than the
    // cores and at low priority, so reading pictures never takes the processor from the window.
    QThreadPool &readers() { return m_decoders; }

signals:
    void loaded(const QString &path);

private:
    explicit PictureCache(QObject *parent = nullptr);
    static QString keyOf(const QString &path);

    QCache<QString, QImage> m_pictures;
    QSet<QString> m_pending;
    QThreadPool m_decoders;
};

} // namespace velko
