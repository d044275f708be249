#include "wire/excursiondescription.h"

#include "wire/jsonvalues.h"

namespace velko::wire {

nlohmann::ordered_json ExcursionDescription::toJson() const
{
    nlohmann::ordered_json json;
    json["museum_id"] = museumId;
    json["excursion_id"] = excursionId;
    json["excursion_name"] = jsonTextOrNull(excursionName);
    json["excursion_duration"] = excursionDuration;
    json["image_path"] = jsonText(imagePath);
    json["available_languages"] = jsonRecordArray(availableLanguages);
    json["child_friendly"] =
        childFriendly ? childFriendly->toJson() : nlohmann::ordered_json(nullptr);
    return json;
}

} // namespace velko::wire
