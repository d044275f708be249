#pragma once

#include <optional>

namespace velko {

// The age range for which an excursion suits children; at least one end is given. It has no value
// equality on purpose: records holding one compare it by identity (hold it by shared pointer).
struct ChildFriendly
{
    std::optional<int> fromAge;
    std::optional<int> toAge;

    bool operator==(const ChildFriendly &other) const = delete;
};

} // namespace velko
