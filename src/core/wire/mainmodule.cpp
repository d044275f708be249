#include "core/wire/mainmodule.h"

#include "core/wire/jsonobjectbuilder.h"
#include "core/wire/jsonvalues.h"

namespace velko::wire {

nlohmann::ordered_json MainModule::toJson() const
{
    return JsonObjectBuilder(6)
        .add("title", jsonTextOrNull(title))
        .add("subtitle", jsonTextOrNull(subtitle))
        .add("description", jsonTextOrNull(description))
        .add("audio_path", jsonTextOrNull(audioPath))
        .add("image_path", jsonTextOrNull(imagePath))
        .add("number", jsonTextOrNull(number))
        .take();
}

} // namespace velko::wire
