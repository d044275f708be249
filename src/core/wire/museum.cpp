/*
 * Writes one language of the museum page as museum_id, museum_name (null when empty) and
 * excursions, the last an array of excursion headers; toJson reads the text back.
 */
#include "core/wire/museum.h"

#include "core/wire/jsonvalues.h"

namespace velko::wire {

nlohmann::ordered_json Museum::toJson() const
{
    return readBack(*this);
}

void Museum::writeJson(JsonTextWriter &out) const
{
    out.beginObject();
    out.key("museum_id");
    out.value(museumId);
    out.key("museum_name");
    writeTextOrNull(out, museumName);
    out.key("excursions");
    writeRecordArray(out, excursions);
    out.endObject();
}

} // namespace velko::wire
