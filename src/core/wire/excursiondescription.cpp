/*
 * Writes an excursion's header as a JSON object with its seven keys in a fixed order. toJson reads
 * that text back into a tree, so the text writer holds the format's only definition.
 */
#include "core/wire/excursiondescription.h"

#include "core/wire/jsonvalues.h"

namespace velko::wire {

nlohmann::ordered_json ExcursionDescription::toJson() const
{
    return readBack(*this);
}

void ExcursionDescription::writeJson(JsonTextWriter &out) const
{
    out.beginObject();
    out.key("museum_id");
    out.value(museumId);
    out.key("excursion_id");
    // The int id and duration go to the writer widened to qint64.
    out.value(qint64(excursionId));
    out.key("excursion_name");
    writeTextOrNull(out, excursionName);
    out.key("excursion_duration");
    out.value(qint64(excursionDuration));
    out.key("image_path");
    out.value(imagePath);
    out.key("available_languages");
    writeRecordArray(out, availableLanguages);
    out.key("child_friendly");
    // An absent childFriendly is written as null, so the key is always present.
    if (childFriendly)
        childFriendly->writeJson(out);
    else
        out.null();
    out.endObject();
}

} // namespace velko::wire
