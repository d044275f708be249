#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <utility>

namespace velko {

class BinaryMessenger;

// Client side of the host's audio playback service: one platform player, created with this
// object and released with it. Every call is a message on the channel; the host answers at once
// and works on in its own event handling, so progress is learnt by asking for the status.
class AudioPlayback
{
public:
    static inline const QString kChannel = QStringLiteral("velko/audio_playback");

    struct Status
    {
        enum Kind { idle, loading, ready, completed, error };
        Kind kind = idle;
        qint64 positionMs = 0;
        // Zero while the track's length is not known.
        qint64 durationMs = 0;
        QString errorText;
    };

    explicit AudioPlayback(BinaryMessenger &messenger);
    ~AudioPlayback();
    AudioPlayback(const AudioPlayback &) = delete;
    AudioPlayback &operator=(const AudioPlayback &) = delete;

    // False when the host offers no playback service.
    bool isAvailable() const { return m_id >= 0; }

    void load(const QString &path);
    Status status() const;
    void play();
    void pause();
    void seek(qint64 positionMs);
    // True when the host took the rate.
    bool setSpeed(double rate);

    static QString kindName(Status::Kind kind);
    static Status::Kind kindOf(const QString &name);

private:
    QByteArray call(
        const QString &method, const QList<std::pair<QString, QVariant>> &args = {}) const;

    BinaryMessenger &m_messenger;
    qint64 m_id = -1;
};

} // namespace velko
