#pragma once

#include "mediainfo.h"

#include <QString>

namespace velko {

// One place a publication uses an asset file: the museum's photo, an exhibit's recording in
// one language, a route's picture…
struct MediaUse
{
    // The asset name, "/audio/12a_lv.mp3".
    QString asset;
    MediaKind kind = MediaKind::picture;
    // The item as the author knows it, in the interface language: "exhibit 12a “Amber”".
    QString item;
    // A recording's content language; empty for a picture.
    QString language;

    bool operator==(const MediaUse &) const = default;
};

} // namespace velko
