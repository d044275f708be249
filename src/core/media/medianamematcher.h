#pragma once

#include "mediacopy.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace velko {

// Reads what a media file is meant for from its name, the way photographers and studios name
// their deliveries: the exhibit number, optionally a content-language code, and the kind by the
// name's ending. The accepted forms, letters in any case:
//
//   12a.jpg      the photo of exhibit 12a
//   12a_lv.mp3   its Latvian recording ("_", "-", "." or a space between number and code)
//   LV_12a.mp3   the same with the code in front
//
// A language code is the two letters after the last separator (or before the first); anything
// else is the exhibit number, compared whole with the exhibits' numbers, case and the spaces
// around it aside: "112a", "12ab" and "12" are other numbers than "12a". When the whole name is
// one of the known numbers it is taken as such, so a number that itself ends in two letters
// after a hyphen ("7-ab") still matches.
class MediaNameMatcher
{
public:
    struct Parsed
    {
        // The number as the name spells it (trimmed).
        QString number;
        // The language part in lower case, if the name has one; it may be no known code.
        std::optional<QString> language;
        // None: neither a picture nor a recording by its ending.
        std::optional<MediaCopy::Kind> kind;

        bool operator==(const Parsed &) const = default;
    };

    // knownNumbers: the project's exhibit numbers, which decide between readings of a name.
    explicit MediaNameMatcher(QStringList knownNumbers = {});

    Parsed parse(const QString &fileName) const;

    // The number in the form the comparison uses: trimmed, in lower case.
    static QString numberKey(const QString &number);

private:
    bool isKnown(const QString &number) const;

    QStringList m_known;
};

} // namespace velko
