#pragma once

#include "mediainfo.h"

#include <QString>

namespace velko {

// Reads what a phone will receive of a picture or a recording, without decoding it: a
// picture's header through Qt's image reader, a recording's container and stream headers
// through FFmpeg's libavformat. Safe on any thread; every call opens the file anew.
class MediaProbe
{
public:
    static MediaInfo probe(const QString &path, MediaKind kind);
    static MediaInfo probePicture(const QString &path);
    static MediaInfo probeAudio(const QString &path);
};

} // namespace velko
