#pragma once

#include <QString>

namespace velko {

class BinaryMessenger;

// Client side of the host's audio session service: where the sound of the player goes.
class AudioSession
{
public:
    static inline const QString kChannel = QStringLiteral("velko/audio_session");

    explicit AudioSession(BinaryMessenger &messenger);

    // Routes the sound for speech to the earpiece (voice communication) or for media playback on
    // the loudspeaker. False when the host did not take the configuration.
    bool configure(bool voiceCommunication);

private:
    BinaryMessenger &m_messenger;
};

} // namespace velko
