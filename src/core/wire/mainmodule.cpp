/*
 * Writes an exhibit's main content as an object of six text keys in a fixed order, each null when
 * empty; toJson parses that text back.
 */
#include "core/wire/mainmodule.h"

#include "core/wire/jsonvalues.h"

namespace velko::wire {

nlohmann::ordered_json MainModule::toJson() const
{
    return readBack(*this);
}

void MainModule::writeJson(JsonTextWriter &out) const
{
    out.beginObject();
    out.key("title");
    writeTextOrNull(out, title);
    out.key("subtitle");
    writeTextOrNull(out, subtitle);
    out.key("description");
    writeTextOrNull(out, description);
    out.key("audio_path");
    writeTextOrNull(out, audioPath);
    out.key("image_path");
    writeTextOrNull(out, imagePath);
    out.key("number");
    // The number goes out as a string or null, unlike the integer page-level number of
    // ExhibitPage.
    writeTextOrNull(out, number);
    out.endObject();
}

} // namespace velko::wire
