#include "core/wire/excursiondescription.h"

#include "core/wire/jsonobjectbuilder.h"
#include "core/wire/jsonvalues.h"

namespace velko::wire {

nlohmann::ordered_json ExcursionDescription::toJson() const
{
    return JsonObjectBuilder(7)
        .add("museum_id", museumId)
        .add("excursion_id", excursionId)
        .add("excursion_name", jsonTextOrNull(excursionName))
        .add("excursion_duration", excursionDuration)
        .add("image_path", jsonText(imagePath))
        .add("available_languages", jsonRecordArray(availableLanguages))
        .add("child_friendly",
            childFriendly ? childFriendly->toJson() : nlohmann::ordered_json(nullptr))
        .take();
}

} // namespace velko::wire
