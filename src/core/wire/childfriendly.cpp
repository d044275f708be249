#include "core/wire/childfriendly.h"

#include "core/wire/jsonobjectbuilder.h"
#include "core/wire/jsonvalues.h"

namespace velko::wire {

nlohmann::ordered_json ChildFriendly::toJson() const
{
    return JsonObjectBuilder(2)
        .add("from_age", jsonIntOrNull(fromAge))
        .add("to_age", jsonIntOrNull(toAge))
        .take();
}

} // namespace velko::wire
