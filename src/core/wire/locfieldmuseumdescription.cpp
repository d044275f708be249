/*
 * Writes one language of the museum card through writeLocalized, with the card's own object under
 * field; toJson reads that text back into a tree.
 */
#include "core/wire/locfieldmuseumdescription.h"

#include "core/wire/jsonvalues.h"

namespace velko::wire {

nlohmann::ordered_json LocFieldMuseumDescription::toJson() const
{
    return readBack(*this);
}

void LocFieldMuseumDescription::writeJson(JsonTextWriter &out) const
{
    writeLocalized(out, language, field);
}

} // namespace velko::wire
