#include "wire/locfieldmuseum.h"

#include "wire/jsonvalues.h"

namespace velko::wire {

nlohmann::ordered_json LocFieldMuseum::toJson() const
{
    nlohmann::ordered_json json;
    json["language"] = jsonText(language);
    json["field"] = field.toJson();
    return json;
}

} // namespace velko::wire
