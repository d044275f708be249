#pragma once

namespace velko {

// A geographic position in degrees.
struct Location
{
    double lat = 0;
    double lng = 0;

    bool operator==(const Location &other) const = default;
};

} // namespace velko
