#pragma once

#include "core/documents/jsontextwriter.h"
#include <QString>

#include <nlohmann/json.hpp>

namespace velko::wire {

// A museum's position as the service takes it: both coordinates as texts (see
// formatCoordinate), unlike the project's Location, which holds real numbers.
struct Location
{
    QString lat;
    QString lng;

    nlohmann::ordered_json toJson() const;
    void writeJson(JsonTextWriter &out) const;
    bool operator==(const Location &) const = default;
};

} // namespace velko::wire
