#pragma once

#include <QPointF>
#include <QSizeF>
#include <QString>

#include <variant>

namespace velko {

// Open the picture at the full path.
struct ImageChosen
{
    QString path;
    bool operator==(const ImageChosen &) const = default;
};

// The pointer went down at position (logical pixels from the top-left corner) in a drawing
// area of the size.
struct OffsetAskedForChange
{
    QPointF position;
    QSizeF size;
    bool operator==(const OffsetAskedForChange &) const = default;
};

struct MakeLocationBigger
{
    bool operator==(const MakeLocationBigger &) const = default;
};

struct MakeLocationSmaller
{
    bool operator==(const MakeLocationSmaller &) const = default;
};

// Write the picture with the pin as PNG to the full path.
struct SaveImageAsked
{
    QString path;
    bool operator==(const SaveImageAsked &) const = default;
};

// Undo or redo puts the pin of the open picture back where it was, at the size it had.
struct PinRestored
{
    QPointF routeOffset;
    double sizeMultiplier = 0;
    bool operator==(const PinRestored &) const = default;
};

using RoutePainterEvent = std::variant<ImageChosen, OffsetAskedForChange, MakeLocationBigger,
    MakeLocationSmaller, SaveImageAsked, PinRestored>;

} // namespace velko
