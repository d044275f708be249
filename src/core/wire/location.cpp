#include "wire/location.h"

#include "wire/jsonvalues.h"

namespace velko::wire {

nlohmann::ordered_json Location::toJson() const
{
    nlohmann::ordered_json json;
    json["lat"] = jsonText(lat);
    json["lng"] = jsonText(lng);
    return json;
}

} // namespace velko::wire
