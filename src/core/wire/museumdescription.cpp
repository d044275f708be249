/*
 * Writes the museum card as an object with museum_id, name, image_path, location and
 * available_languages, in that order; toJson parses the text back.
 */
#include "core/wire/museumdescription.h"

#include "core/documents/documentjson.h"
#include "core/wire/jsonvalues.h"

namespace velko::wire {

nlohmann::ordered_json MuseumDescription::toJson() const
{
    return readBack(*this);
}

void MuseumDescription::writeJson(JsonTextWriter &out) const
{
    out.beginObject();
    out.key("museum_id");
    out.value(museumId);
    out.key("name");
    writeTextOrNull(out, name);
    out.key("image_path");
    out.value(imagePath);
    out.key("location");
    // The coordinates are already text, so location writes them unchanged.
    location.writeJson(out);
    out.key("available_languages");
    // An absent list writes null; a present one, even if empty, goes through writeStringList.
    if (availableLanguages)
        documentjson::writeStringList(out, *availableLanguages);
    else
        out.null();
    out.endObject();
}

} // namespace velko::wire
