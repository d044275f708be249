#pragma once

#include <QCache>
#include <QImage>
#include <QObject>
#include <QSet>

#include <optional>

namespace velko {

// Project pictures ready to draw: decoded off the UI thread straight to the size they are shown
// at (with the guide's colour fade when asked), once per file, size and fade, and kept while
// they are used. A changed file (new time or size) is read again.
class ScaledPictureCache : public QObject
{
    Q_OBJECT

public:
    static ScaledPictureCache &instance();

    // The picture fitted inside the size (never enlarged), when ready: a null image for a file
    // that is missing or not a picture. Nothing yet means it is being read; ready() follows.
    std::optional<QImage> picture(const QString &path, QSize size, bool fade);

    // What picture() computes, on the calling thread.
    static QImage render(const QString &path, QSize size, bool fade);

signals:
    void ready(const QString &key);

public:
    static QString keyOf(const QString &path, QSize size, bool fade);

private:
    explicit ScaledPictureCache(QObject *parent = nullptr);

    QCache<QString, QImage> m_pictures;
    QSet<QString> m_pending;
};

} // namespace velko
