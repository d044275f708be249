#pragma once

#include "core/documents/jsontextwriter.h"
#include "core/wire/museum.h"

#include <QString>

#include <nlohmann/json.hpp>

namespace velko::wire {

// One language of the museum page.
struct LocFieldMuseum
{
    QString language;
    Museum field;

    nlohmann::ordered_json toJson() const;
    void writeJson(JsonTextWriter &out) const;
    bool operator==(const LocFieldMuseum &) const = default;
};

} // namespace velko::wire
