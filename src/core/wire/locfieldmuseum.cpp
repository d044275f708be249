/*
 * Writes one language of the museum page as {"language", "field"} through writeLocalized; toJson
 * parses the text back.
 */
#include "core/wire/locfieldmuseum.h"

#include "core/wire/jsonvalues.h"

namespace velko::wire {

nlohmann::ordered_json LocFieldMuseum::toJson() const
{
    return readBack(*this);
}

void LocFieldMuseum::writeJson(JsonTextWriter &out) const
{
    writeLocalized(out, language, field);
}

} // namespace velko::wire
