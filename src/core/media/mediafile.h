#pragma once

#include "mediainfo.h"

#include <QString>
#include <QStringList>

namespace velko {

// An asset file of the project as the media check found it.
struct MediaFile
{
    // The asset name, "/images/hall.jpg".
    QString asset;
    MediaInfo info;
    // The items using it, each once, in the order of the publication; empty for a file in
    // images/ or audio/ that nothing published uses.
    QStringList items;

    bool used() const { return !items.isEmpty(); }
    bool operator==(const MediaFile &) const = default;
};

} // namespace velko
