#include "wire/childfriendly.h"

#include "wire/jsonobjectbuilder.h"
#include "wire/jsonvalues.h"

namespace velko::wire {

nlohmann::ordered_json ChildFriendly::toJson() const
{
    return JsonObjectBuilder(2)
        .add("from_age", jsonIntOrNull(fromAge))
        .add("to_age", jsonIntOrNull(toAge))
        .take();
}

} // namespace velko::wire
