#pragma once

#include "core/documents/jsontextwriter.h"
#include <nlohmann/json.hpp>

#include <optional>

namespace velko::wire {

// The age range an excursion suits, with the service's own keys.
struct ChildFriendly
{
    std::optional<int> fromAge;
    std::optional<int> toAge;

    nlohmann::ordered_json toJson() const;
    void writeJson(JsonTextWriter &out) const;
    bool operator==(const ChildFriendly &) const = default;
};

} // namespace velko::wire
