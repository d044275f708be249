#pragma once

// The audio reader: FFmpeg's libraries behind one C function, in a module of its own that the
// core loads on the first recording it reads (FFmpeg brings over a hundred libraries, which every
// start of the programs would otherwise load).

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum VelkoAudioStatus {
    VelkoAudioRead = 0,
    // Not readable as a recording; detail says why.
    VelkoAudioUnreadable = 1,
    // A readable container without a sound stream.
    VelkoAudioNoSound = 2,
};

// What the reader found; texts end with a NUL and are cut to their room.
struct VelkoAudioFacts
{
    int status;
    char detail[256];
    // The container's first name ("mp3", "wav", "mov") and the codec's ("mp3", "aac").
    char format[64];
    char codec[64];
    int sampleRate;
    int channels;
    int64_t bitrate;
    // -1 when the file does not say.
    int64_t durationMs;
};

// url: "file:" and the path in the file system's encoding.
typedef void (*VelkoProbeAudio)(const char *url, struct VelkoAudioFacts *facts);
__attribute__((visibility("default"))) void velko_probe_audio(
    const char *url, struct VelkoAudioFacts *facts);

#ifdef __cplusplus
}
#endif
