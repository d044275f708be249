/*
 * Drives one audio player. Events passed to add are handled later on the event loop by the handle
 * coroutine. A new source is opened by open, which polls the platform player until the track is
 * ready or the wait times out, then starts a timer that feeds sampled positions into the state's
 * PositionStream. Every state change goes through emitState, which signals only real differences.
 * When playback reaches the end, a PausePressed event is queued.
 */
#include "audiobloc.h"

#include <QPointer>

#include <qcoro/qcorotimer.h>

namespace velko {

using std::chrono::milliseconds;

AudioBloc::AudioBloc(BinaryMessenger &messenger, QObject *parent)
    : QObject(parent)
    , m_player(messenger)
    , m_session(messenger)
{
    // The sampler is only configured here; it starts once a track has opened.
    m_sampler.setInterval(kPositionInterval);
    connect(&m_sampler, &QTimer::timeout, this, &AudioBloc::samplePosition);
}

AudioBloc::~AudioBloc() = default;

void AudioBloc::add(const AudioEvent &event)
{
    // The zero-delay timer tied to this object runs handle after add returns, and not at all if
    // the bloc is destroyed first.
    QTimer::singleShot(0, this, [this, event] { handle(event); });
}

QCoro::Task<> AudioBloc::handle(AudioEvent event)
{
    if (const auto *source = std::get_if<SetSource>(&event)) {
        // Named, not a temporary of the co_await: GCC 12 may destroy those twice.
        QCoro::Task<> opening = open(source->path);
        co_await opening;
    } else if (std::holds_alternative<PlayPressed>(event)) {
        m_player.play();
        emitState(m_state.copyWith({}, PlayerState::playing));
    } else if (std::holds_alternative<PausePressed>(event)) {
        m_player.pause();
        emitState(m_state.copyWith({}, PlayerState::paused));
    } else if (std::holds_alternative<SeekForwardPressed>(event)) {
        // A seek does not change the state itself; the new position arrives with the next sample.
        // At 12 s of a 15 s track, the target is capped at 15 s.
        const milliseconds target
            = qMin(m_state.position->latest() + milliseconds(10000), m_state.duration);
        m_player.seek(target.count());
    } else if (std::holds_alternative<SeekBackwardPressed>(event)) {
        const milliseconds target
            = qMax(m_state.position->latest() - milliseconds(10000), milliseconds(0));
        m_player.seek(target.count());
    } else if (const auto *seek = std::get_if<SeekDone>(&event)) {
        // The requested position is clamped to the range from 0 to the current duration.
        m_player.seek(qBound(milliseconds(0), seek->position, m_state.duration).count());
    } else if (std::holds_alternative<SpeedChangePressed>(event)) {
        const Speed next = nextSpeed(m_state.speed);
        // Speed and speaker mode change in the state only when the platform call reports success.
        if (m_player.setSpeed(speedFactor(next)))
            emitState(m_state.copyWith(next));
    } else if (std::holds_alternative<ToggleSpeakerModePressed>(event)) {
        const bool voice = !m_state.speakerOutputMode;
        if (m_session.configure(voice))
            emitState(m_state.copyWith({}, {}, {}, {}, voice));
    }
}

QCoro::Task<> AudioBloc::open(QString path)
{
    // The QPointer shows whether the bloc was destroyed during a sleep, in which case no member
    // may be touched.
    QPointer<AudioBloc> self(this);
    // Stopping the sampler keeps it from reading the player while the new track loads.
    m_sampler.stop();
    m_player.load(path);
    AudioPlayback::Status status = m_player.status();
    milliseconds waited{0};
    // With 20 ms steps and the 10000 ms limit, the player is asked at most 500 times.
    const milliseconds step{20};
    // The host opens the file in its own event handling; ask until it has decided, and wait a
    // little longer for the length when the container does not give it at once.
    while ((status.kind == AudioPlayback::Status::loading
               || (status.kind == AudioPlayback::Status::ready && status.durationMs <= 0))
        && waited < kOpenTimeout) {
        QCoro::Task<> pause = QCoro::sleepFor(step);
        co_await pause;
        if (!self)
            co_return;
        waited += step;
        status = m_player.status();
    }
    // A track still loading at the timeout, or in any state other than ready or completed, is
    // marked unplayable.
    if (status.kind != AudioPlayback::Status::ready
        && status.kind != AudioPlayback::Status::completed) {
        emitState(m_state.copyWith({}, {}, {}, {}, {}, true));
        co_return;
    }
    // Recording the kind lets samplePosition notice the change to completed only once.
    m_lastKind = status.kind;
    // A fresh stream per track makes the new state differ from the old one even if every other
    // field matches.
    auto stream = std::make_shared<PositionStream>();
    stream->add(milliseconds(status.positionMs));
    const std::optional<milliseconds> duration
        = status.durationMs > 0 ? std::optional(milliseconds(status.durationMs)) : std::nullopt;
    emitState(m_state.copyWith({}, {}, stream, duration, {}, false));
    m_sampler.start();
}

void AudioBloc::samplePosition()
{
    const AudioPlayback::Status status = m_player.status();
    const milliseconds position(status.positionMs);
    // Only changed positions are added, so listeners are not called every 50 ms while playback is
    // paused.
    if (position != m_state.position->latest())
        m_state.position->add(position);
    const bool completedNow = status.kind == AudioPlayback::Status::completed
        && m_lastKind != AudioPlayback::Status::completed;
    m_lastKind = status.kind;
    if (completedNow)
        add(PausePressed{});
}

void AudioBloc::emitState(const AudioState &state)
{
    // Equality covers every field, including the identity of the position stream.
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(m_state);
}

} // namespace velko
