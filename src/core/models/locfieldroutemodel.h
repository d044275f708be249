#pragma once

#include <QString>

namespace velko {

// A route's directions text in one language.
struct LocFieldRouteModel
{
    QString routeText;

    bool operator==(const LocFieldRouteModel &other) const = default;
};

} // namespace velko
