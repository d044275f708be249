#pragma once

#include <QSize>
#include <QString>

#include <chrono>
#include <optional>

namespace velko {

// What a file is taken for: the field that names it says so.
enum class MediaKind { picture, audio };

// Why a file could not be read as its kind.
enum class MediaFailure {
    none,
    // Missing, a folder, or not a regular file (a pipe would block the reader).
    notAFile,
    // The reader refused it; the reader's reason is in `detail`.
    unreadable,
    // A readable container without any audio in it (a picture named .mp3).
    noAudio,
};

// One file as the media probe found it: its size, and a picture's dimensions and format or a
// recording's length, codec, bitrate, sample rate and channels.
struct MediaInfo
{
    MediaKind kind = MediaKind::picture;
    // Bytes; -1 when the file could not be looked at.
    qint64 size = -1;
    MediaFailure failure = MediaFailure::none;
    // The reader's own words for an unreadable file (Qt's image reader or FFmpeg).
    QString detail;

    // A picture's size in pixels.
    QSize dimensions;
    // A picture's format ("jpeg", "png") or a recording's container ("mp3", "wav", "mov").
    QString format;

    std::optional<std::chrono::milliseconds> duration;
    // FFmpeg's codec name: "mp3", "aac", "pcm_s16le", "flac", "vorbis", "opus".
    QString codec;
    // Bits per second; 0 when the file does not tell.
    qint64 bitrate = 0;
    int sampleRate = 0;
    int channels = 0;

    bool readable() const { return failure == MediaFailure::none; }
    bool operator==(const MediaInfo &) const = default;
};

} // namespace velko
