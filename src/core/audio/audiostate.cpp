/*
 * Maps each playback speed to its rate factor and to the next speed in the button's cycle, and
 * builds modified copies of AudioState.
 */
#include "audiostate.h"

namespace velko {

double speedFactor(Speed speed)
{
    switch (speed) {
    case Speed::speed1:
        return 1.0;
    case Speed::speed1_25:
        return 1.25;
    case Speed::speed1_5:
        return 1.5;
    case Speed::speed2:
        return 2.0;
    }
    return 1.0;
}

// The cycle wraps, so 2.0 goes back to 1.0.
Speed nextSpeed(Speed speed)
{
    switch (speed) {
    case Speed::speed1:
        return Speed::speed1_25;
    case Speed::speed1_25:
        return Speed::speed1_5;
    case Speed::speed1_5:
        return Speed::speed2;
    case Speed::speed2:
        return Speed::speed1;
    }
    return Speed::speed1;
}

AudioState AudioState::copyWith(std::optional<Speed> speed, std::optional<PlayerState> state,
    std::shared_ptr<PositionStream> position, std::optional<std::chrono::milliseconds> duration,
    std::optional<bool> speakerOutputMode, std::optional<bool> unplayable) const
{
    // An empty optional or a null pointer keeps the current value. For that reason copyWith can
    // never clear the position stream.
    AudioState next = *this;
    if (speed)
        next.speed = *speed;
    if (state)
        next.state = *state;
    if (position)
        next.position = std::move(position);
    if (duration)
        next.duration = *duration;
    if (speakerOutputMode)
        next.speakerOutputMode = *speakerOutputMode;
    if (unplayable)
        next.unplayable = *unplayable;
    return next;
}

} // namespace velko
