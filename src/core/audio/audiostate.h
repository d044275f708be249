#pragma once

#include "positionstream.h"

#include <QMetaType>

#include <chrono>
#include <memory>
#include <optional>

namespace velko {

// Playback speeds in the order the speed button cycles through them.
enum class Speed { speed1, speed1_25, speed1_5, speed2 };
double speedFactor(Speed speed);
Speed nextSpeed(Speed speed);

enum class PlayerState { initial, playing, paused };

// What the audio player shows. The position stream compares by identity.
struct AudioState
{
    Speed speed = Speed::speed1;
    PlayerState state = PlayerState::initial;
    std::shared_ptr<PositionStream> position = std::make_shared<PositionStream>();
    // The placeholder length shown until the track reports its own.
    std::chrono::milliseconds duration{15000};
    bool speakerOutputMode = false;
    // Set when the track cannot be played (missing file, not audio, no audio service): the
    // player is shown disabled with this reason instead of waiting for ever.
    bool unplayable = false;

    AudioState copyWith(std::optional<Speed> speed = {}, std::optional<PlayerState> state = {},
        std::shared_ptr<PositionStream> position = {},
        std::optional<std::chrono::milliseconds> duration = {},
        std::optional<bool> speakerOutputMode = {}, std::optional<bool> unplayable = {}) const;
    bool operator==(const AudioState &) const = default;
};

} // namespace velko

Q_DECLARE_METATYPE(velko::AudioState)
