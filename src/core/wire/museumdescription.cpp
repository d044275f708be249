#include "core/wire/museumdescription.h"

#include "core/wire/jsonobjectbuilder.h"
#include "core/wire/jsonvalues.h"

namespace velko::wire {

nlohmann::ordered_json MuseumDescription::toJson() const
{
    return JsonObjectBuilder(5)
        .add("museum_id", museumId)
        .add("name", jsonTextOrNull(name))
        .add("image_path", jsonText(imagePath))
        .add("location", location.toJson())
        .add("available_languages",
            availableLanguages ? jsonTextArray(*availableLanguages)
                               : nlohmann::ordered_json(nullptr))
        .take();
}

} // namespace velko::wire
