#include "wire/museumdescription.h"

#include "wire/jsonvalues.h"

namespace velko::wire {

nlohmann::ordered_json MuseumDescription::toJson() const
{
    nlohmann::ordered_json json;
    json["museum_id"] = museumId;
    json["name"] = jsonTextOrNull(name);
    json["image_path"] = jsonText(imagePath);
    json["location"] = location.toJson();
    json["available_languages"] = availableLanguages ? jsonTextArray(*availableLanguages)
                                                     : nlohmann::ordered_json(nullptr);
    return json;
}

} // namespace velko::wire
