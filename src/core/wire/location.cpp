#include "core/wire/location.h"

#include "core/wire/jsonobjectbuilder.h"
#include "core/wire/jsonvalues.h"

namespace velko::wire {

nlohmann::ordered_json Location::toJson() const
{
    return JsonObjectBuilder(2).add("lat", jsonText(lat)).add("lng", jsonText(lng)).take();
}

} // namespace velko::wire
