/*
 * Writes a position as {"lat", "lng"}, passing both fields on as the text they already are; toJson
 * parses that text back.
 */
#include "core/wire/location.h"

#include "core/wire/jsonvalues.h"

namespace velko::wire {

nlohmann::ordered_json Location::toJson() const
{
    return readBack(*this);
}

void Location::writeJson(JsonTextWriter &out) const
{
    out.beginObject();
    out.key("lat");
    out.value(lat);
    out.key("lng");
    out.value(lng);
    out.endObject();
}

} // namespace velko::wire
