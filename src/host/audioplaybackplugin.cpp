#include "audioplaybackplugin.h"

#include "core/platform/audioplayback.h"

#include <QAudioOutput>
#include <QCborMap>
#include <QCborValue>
#include <QFileInfo>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

#include <memory>

using velko::AudioPlayback;

namespace {

AudioPlayback::Status::Kind kindOf(const QMediaPlayer &player)
{
    if (player.error() != QMediaPlayer::NoError)
        return AudioPlayback::Status::error;
    switch (player.mediaStatus()) {
    case QMediaPlayer::NoMedia:
        return AudioPlayback::Status::idle;
    case QMediaPlayer::LoadingMedia:
        return AudioPlayback::Status::loading;
    case QMediaPlayer::EndOfMedia:
        return AudioPlayback::Status::completed;
    case QMediaPlayer::InvalidMedia:
        return AudioPlayback::Status::error;
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::StalledMedia:
    case QMediaPlayer::BufferingMedia:
    case QMediaPlayer::BufferedMedia:
        return AudioPlayback::Status::ready;
    }
    return AudioPlayback::Status::error;
}

} // namespace

void AudioPlaybackPlugin::registerWith(velko::PluginRegistry::Registrar registrar)
{
    // The registry keeps the handler, and through it the plug-in, for the life of the host.
#ifdef Q_OS_LINUX
    // Debian's GStreamer media backend crashes when GStreamer's base plug-ins are missing; the
    // FFmpeg backend carries its own decoders. Chosen before the first player exists.
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
#endif
    auto plugin = std::make_shared<AudioPlaybackPlugin>();
    registrar.setMessageHandler(AudioPlayback::kChannel,
        [plugin](const QByteArray &message) { return plugin->handle(message); });
}

QByteArray AudioPlaybackPlugin::handle(const QByteArray &message)
{
    const QCborMap request = QCborValue::fromCbor(message).toMap();
    const QString method = request.value(QStringLiteral("method")).toString();
    const qint64 id = request.value(QStringLiteral("id")).toInteger(-1);
    QCborMap reply;

    if (method == QStringLiteral("create")) {
        auto *created = new QMediaPlayer(this);
        // Qt 6.4 crashes when a player with an output starts playing on a machine without any
        // audio device; without one the track opens, reports its length and seeks, but its
        // clock stands still.
        if (!QMediaDevices::audioOutputs().isEmpty())
            created->setAudioOutput(new QAudioOutput(created));
        m_players.insert(m_nextId, created);
        reply.insert(QStringLiteral("id"), m_nextId++);
        return reply.toCborValue().toCbor();
    }
    QMediaPlayer *target = player(id);
    if (!target) {
        reply.insert(QStringLiteral("error"), QStringLiteral("no such player"));
        return reply.toCborValue().toCbor();
    }
    if (method == QStringLiteral("dispose")) {
        m_players.remove(id);
        target->stop();
        target->deleteLater();
    } else if (method == QStringLiteral("load")) {
        const QString path = request.value(QStringLiteral("path")).toString();
        target->stop();
        target->setSource(QUrl::fromLocalFile(path));
        // A missing file would otherwise be reported by some backends only when played.
        target->setProperty("velkoMissing", !QFileInfo(path).isFile());
    } else if (method == QStringLiteral("status")) {
        AudioPlayback::Status::Kind kind = kindOf(*target);
        QString error = target->errorString();
        if (target->property("velkoMissing").toBool()) {
            kind = AudioPlayback::Status::error;
            error = QStringLiteral("file not found");
        }
        reply.insert(QStringLiteral("status"), AudioPlayback::kindName(kind));
        reply.insert(QStringLiteral("position"), target->position());
        reply.insert(QStringLiteral("duration"), target->duration());
        reply.insert(QStringLiteral("error"), error);
    } else if (method == QStringLiteral("play")) {
        target->play();
    } else if (method == QStringLiteral("pause")) {
        target->pause();
    } else if (method == QStringLiteral("seek")) {
        target->setPosition(request.value(QStringLiteral("position")).toInteger());
    } else if (method == QStringLiteral("speed")) {
        target->setPlaybackRate(request.value(QStringLiteral("rate")).toDouble());
        reply.insert(QStringLiteral("ok"), true);
    }
    return reply.toCborValue().toCbor();
}
