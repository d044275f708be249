#pragma once

#include <QString>
#include <QStringList>

namespace velko {

// Something about an asset file that visitors would feel (a long download, a recording their
// phone does not play) or that the author may want to tidy; it never stops a publication.
struct MediaWarning
{
    enum class Kind {
        // Larger than a phone shows.
        largePicture,
        // A recording format not every phone plays.
        audioFormat,
        // A recording far longer or shorter than the same exhibit's other languages.
        lengthMismatch,
        // Not readable as the picture or recording its field names.
        unreadable,
        // In images/ or audio/, used by nothing published.
        unused,
    };

    Kind kind = Kind::unreadable;
    // The asset name, "/images/hall.jpg".
    QString asset;
    // The items using it; empty for an unused file.
    QStringList items;
    // The whole warning in the interface language, naming the file and the items.
    QString text;

    bool operator==(const MediaWarning &) const = default;
};

using MediaWarnings = QList<MediaWarning>;

} // namespace velko
