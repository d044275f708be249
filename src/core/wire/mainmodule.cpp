#include "wire/mainmodule.h"

#include "wire/jsonvalues.h"

namespace velko::wire {

nlohmann::ordered_json MainModule::toJson() const
{
    nlohmann::ordered_json json;
    json["title"] = jsonTextOrNull(title);
    json["subtitle"] = jsonTextOrNull(subtitle);
    json["description"] = jsonTextOrNull(description);
    json["audio_path"] = jsonTextOrNull(audioPath);
    json["image_path"] = jsonTextOrNull(imagePath);
    json["number"] = jsonTextOrNull(number);
    return json;
}

} // namespace velko::wire
