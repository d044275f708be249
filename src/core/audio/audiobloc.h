#pragma once

#include "audioevent.h"
#include "audiostate.h"
#include "core/platform/audioplayback.h"
#include "core/platform/audiosession.h"

#include <QObject>
#include <QTimer>

#include <qcoro/qcorotask.h>

namespace velko {

class BinaryMessenger;

// The state of one audio player of the preview. It owns one platform player for its whole life
// and releases it when it goes away, which stops the sound.
class AudioBloc : public QObject
{
    Q_OBJECT

public:
    // How often the player's position is sampled.
    static constexpr std::chrono::milliseconds kPositionInterval{50};
    // How long a track may take to open before it counts as unplayable.
    static constexpr std::chrono::milliseconds kOpenTimeout{10000};

    explicit AudioBloc(BinaryMessenger &messenger, QObject *parent = nullptr);
    ~AudioBloc() override;

    const AudioState &state() const { return m_state; }
    void add(const AudioEvent &event);

signals:
    void stateChanged(const velko::AudioState &state);

private:
    QCoro::Task<> handle(AudioEvent event);
    QCoro::Task<> open(QString path);
    void samplePosition();
    void emitState(const AudioState &state);

    AudioPlayback m_player;
    AudioSession m_session;
    QTimer m_sampler;
    AudioPlayback::Status::Kind m_lastKind = AudioPlayback::Status::idle;
    AudioState m_state;
};

} // namespace velko
