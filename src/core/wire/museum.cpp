#include "wire/museum.h"

#include "wire/jsonvalues.h"

namespace velko::wire {

nlohmann::ordered_json Museum::toJson() const
{
    nlohmann::ordered_json json;
    json["museum_id"] = museumId;
    json["museum_name"] = jsonTextOrNull(museumName);
    json["excursions"] = jsonRecordArray(excursions);
    return json;
}

} // namespace velko::wire
