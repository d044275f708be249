#include "audiolengthprobe.h"

#include "app/cards/picturecache.h"

#include <QDateTime>
#include <QEventLoop>
#include <QFileInfo>
#include <QHash>
#include <QMediaFormat>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QtConcurrent>

namespace velko {

namespace {

QHash<QString, std::chrono::milliseconds> &knownLengths()
{
    static QHash<QString, std::chrono::milliseconds> lengths;
    return lengths;
}

// A file rewritten under the same name is measured again.
QString keyOf(const QFileInfo &file)
{
    return file.absoluteFilePath() + u'|' + QString::number(file.size()) + u'|'
        + QString::number(file.lastModified().toMSecsSinceEpoch());
}

void chooseMediaBackend()
{
#ifdef Q_OS_LINUX
    // As the host chooses for its player (outside the host, in tests, nobody has yet): Debian's
    // GStreamer media backend crashes when GStreamer's base plug-ins are missing, while the
    // FFmpeg backend carries its own decoders. Read before the first player exists.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
#endif
    // The media framework is set up on the UI thread, before any reader thread needs it.
    static const bool ready = [] {
        QMediaFormat().supportedFileFormats(QMediaFormat::Decode);
        return true;
    }();
    Q_UNUSED(ready);
}

} // namespace

AudioLengthProbe::AudioLengthProbe(QObject *parent)
    : QObject(parent)
{ }

AudioLengthProbe::~AudioLengthProbe() = default;

std::optional<std::chrono::milliseconds> AudioLengthProbe::read(const QString &path)
{
    QMediaPlayer player;
    QEventLoop loop;
    const auto settled = [&player] {
        const QMediaPlayer::MediaStatus status = player.mediaStatus();
        return player.error() != QMediaPlayer::NoError || status == QMediaPlayer::InvalidMedia
            || ((status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia)
                && player.duration() > 0);
    };
    QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &loop, [&] {
        if (settled())
            loop.quit();
    });
    QObject::connect(&player, &QMediaPlayer::durationChanged, &loop, [&] {
        if (settled())
            loop.quit();
    });
    QObject::connect(&player, &QMediaPlayer::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(kTimeout, &loop, &QEventLoop::quit);
    player.setSource(QUrl::fromLocalFile(path));
    // Some backends open the file at once, others later.
    if (!settled())
        loop.exec();
    if (player.error() != QMediaPlayer::NoError || player.duration() <= 0)
        return std::nullopt;
    return std::chrono::milliseconds(player.duration());
}

void AudioLengthProbe::measure(const QString &path)
{
    const QFileInfo file(path);
    m_path = path;
    if (m_watcher) {
        // Its answer is no longer wanted; the reading itself ends on its own.
        m_watcher->disconnect(this);
        m_watcher->deleteLater();
        m_watcher = nullptr;
    }
    const QString key = keyOf(file);
    std::optional<std::chrono::milliseconds> known;
    if (const auto found = knownLengths().constFind(key); found != knownLengths().cend())
        known = *found;
    if (!file.isFile() || !file.isReadable() || known) {
        // Answered from the event loop, as every other answer is.
        QMetaObject::invokeMethod(
            this, [this, path, known] { answer(path, known); }, Qt::QueuedConnection);
        return;
    }
    chooseMediaBackend();
    m_watcher = new QFutureWatcher<std::optional<std::chrono::milliseconds>>(this);
    connect(m_watcher, &QFutureWatcherBase::finished, this, [this, path, key] {
        const std::optional<std::chrono::milliseconds> length = m_watcher->result();
        m_watcher->deleteLater();
        m_watcher = nullptr;
        if (length)
            knownLengths().insert(key, *length);
        answer(path, length);
    });
    m_watcher->setFuture(
        QtConcurrent::run(&PictureCache::instance().readers(), &AudioLengthProbe::read, path));
}

void AudioLengthProbe::answer(const QString &path, std::optional<std::chrono::milliseconds> length)
{
    if (path != m_path)
        return;
    m_path.clear();
    if (length)
        emit measured(path, *length);
    else
        emit failed(path);
}

} // namespace velko
