/*
 * Defines the events an AudioBloc accepts as one variant: a source path to open, the player's
 * button presses, and a finished seek that carries its target position. Each type has defaulted
 * equality, so two events of the same kind with equal payloads compare equal.
 */
#pragma once

#include <QString>

#include <chrono>
#include <variant>

namespace velko {

struct SetSource
{
    QString path;
    bool operator==(const SetSource &) const = default;
};
struct PlayPressed
{
    bool operator==(const PlayPressed &) const = default;
};
struct PausePressed
{
    bool operator==(const PausePressed &) const = default;
};
struct SeekForwardPressed
{
    bool operator==(const SeekForwardPressed &) const = default;
};
struct SeekBackwardPressed
{
    bool operator==(const SeekBackwardPressed &) const = default;
};
struct SpeedChangePressed
{
    bool operator==(const SpeedChangePressed &) const = default;
};
struct ToggleSpeakerModePressed
{
    bool operator==(const ToggleSpeakerModePressed &) const = default;
};
struct SeekDone
{
    std::chrono::milliseconds position;
    bool operator==(const SeekDone &) const = default;
};

using AudioEvent = std::variant<SetSource, PlayPressed, PausePressed, SeekForwardPressed,
    SeekBackwardPressed, SpeedChangePressed, ToggleSpeakerModePressed, SeekDone>;

} // namespace velko
