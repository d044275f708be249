/*
 * Writes an excursion's optional lower and upper ages as a JSON object under the keys from_age and
 * to_age, in that order.
 */
#include "core/wire/childfriendly.h"

#include "core/wire/jsonvalues.h"

namespace velko::wire {

nlohmann::ordered_json ChildFriendly::toJson() const
{
    return readBack(*this);
}

void ChildFriendly::writeJson(JsonTextWriter &out) const
{
    out.beginObject();
    out.key("from_age");
    writeIntOrNull(out, fromAge);
    out.key("to_age");
    writeIntOrNull(out, toAge);
    out.endObject();
}

} // namespace velko::wire
