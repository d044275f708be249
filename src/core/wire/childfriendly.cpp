#include "wire/childfriendly.h"

#include "wire/jsonvalues.h"

namespace velko::wire {

nlohmann::ordered_json ChildFriendly::toJson() const
{
    nlohmann::ordered_json json;
    json["from_age"] = jsonIntOrNull(fromAge);
    json["to_age"] = jsonIntOrNull(toAge);
    return json;
}

} // namespace velko::wire
