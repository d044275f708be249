#pragma once

#include "mediafile.h"
#include "mediause.h"
#include "mediawarning.h"

#include <QList>
#include <QString>

namespace velko {

struct PublicationPlan;
class S;

// What visitors' phones will make of a publication's pictures and recordings, as warnings that
// never stop it. The work is split so that the slow part, reading the files, runs on a worker
// thread and the texts are made in the interface language on the caller's:
//   uses (caller) → survey (any thread) → warnings (caller).
class MediaCheck
{
public:
    // A picture whose long side is above this many pixels is larger than a phone shows: the
    // sharpest phone screens are about 3200 pixels on their long side, and many phones cannot
    // hold a picture above 4096 pixels as one texture, so the app scales it down anyway, after
    // every visitor has downloaded it. A 4096 × 4096 picture already takes 64 MB once decoded.
    static constexpr int kMaxPictureSide = 4096;
    // A recording is far off its exhibit's other languages when it plays more than this many
    // times as long as the median of the exhibit's recordings, or less than its inverse (half).
    // With two languages the median is their mean: one must be over three times the other, so
    // the warning falls on the short one, most likely cut off.
    static constexpr int kLengthFactor = 2;

    // The asset files the plan publishes, each use once: the museum's photo, then per excursion
    // its picture and its steps' pictures and recordings in step order.
    static QList<MediaUse> usesOf(const PublicationPlan &plan, const S &s);

    // Probes each used file once (as the kind of its first use), then the pictures and
    // recordings under the folder's images/ and audio/ that no use names (hidden files
    // aside), in name order. Reads the files; safe on a worker thread.
    static QList<MediaFile> survey(const QString &folder, const QList<MediaUse> &uses);

    // The warnings about the surveyed files, file by file in survey order.
    static MediaWarnings warnings(
        const QList<MediaFile> &files, const QList<MediaUse> &uses, const S &s);

    // Why a file could not be read as its kind, in the interface language where the reason is
    // the program's own, else in the reader's words.
    static QString failureReason(const MediaInfo &info, const S &s);

    // The name phones know a recording format by, when not every phone plays it ("WAV",
    // "FLAC", "Ogg Vorbis"); empty for MP3, AAC and the other formats every phone plays.
    static QString limitedAudioFormat(const MediaInfo &info);
};

} // namespace velko
