#include "audiolengthprobe.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QMediaPlayer>
#include <QUrl>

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

} // namespace

AudioLengthProbe::AudioLengthProbe(QObject *parent)
    : QObject(parent)
{
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(kTimeout);
    connect(&m_timeout, &QTimer::timeout, this, [this] { finish(false); });
}

AudioLengthProbe::~AudioLengthProbe() = default;

QMediaPlayer *AudioLengthProbe::player()
{
#ifdef Q_OS_LINUX
    // As the host chooses for its player (outside the host, in tests, nobody has yet): Debian's
    // GStreamer media backend crashes when GStreamer's base plug-ins are missing, while the
    // FFmpeg backend carries its own decoders. Read before the first player exists.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
#endif
    // A player for each file: the FFmpeg backend does not survive a source replaced while the
    // previous one is still being opened.
    auto *player = new QMediaPlayer(this);
    connect(player, &QMediaPlayer::mediaStatusChanged, this,
        [this, player](QMediaPlayer::MediaStatus status) {
            if (player != m_player)
                return;
            if (status == QMediaPlayer::InvalidMedia)
                finish(false);
            else if (status == QMediaPlayer::LoadedMedia && player->duration() > 0)
                finish(true);
        });
    // Some formats tell their length only after they are loaded.
    connect(player, &QMediaPlayer::durationChanged, this, [this, player](qint64 duration) {
        if (player == m_player && duration > 0
            && player->mediaStatus() != QMediaPlayer::LoadingMedia)
            finish(true);
    });
    connect(player, &QMediaPlayer::errorOccurred, this, [this, player] {
        if (player == m_player)
            finish(false);
    });
    return player;
}

void AudioLengthProbe::measure(const QString &path)
{
    const QFileInfo file(path);
    m_path = path;
    m_key = keyOf(file);
    m_timeout.stop();
    if (!file.isFile() || !file.isReadable()) {
        // Answered from the event loop, as every other answer is.
        QMetaObject::invokeMethod(
            this,
            [this, path] {
                if (m_path == path)
                    finish(false);
            },
            Qt::QueuedConnection);
        return;
    }
    if (const auto known = knownLengths().constFind(m_key); known != knownLengths().cend()) {
        const std::chrono::milliseconds length = *known;
        QMetaObject::invokeMethod(
            this,
            [this, path, length] {
                if (m_path != path)
                    return;
                m_path.clear();
                emit measured(path, length);
            },
            Qt::QueuedConnection);
        return;
    }
    m_timeout.start();
    dropPlayer();
    m_player = player();
    m_player->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
}

void AudioLengthProbe::dropPlayer()
{
    // Let go once its signal has returned; it closes the file as it goes.
    if (m_player)
        m_player->deleteLater();
    m_player = nullptr;
}

void AudioLengthProbe::finish(bool readable)
{
    const QString path = m_path;
    const std::chrono::milliseconds length{m_player && readable ? m_player->duration() : 0};
    m_path.clear();
    m_timeout.stop();
    dropPlayer();
    if (readable) {
        knownLengths().insert(m_key, length);
        emit measured(path, length);
    } else {
        emit failed(path);
    }
}

} // namespace velko
