/*
 * Writes one excursion language through writeLocalized as {"language": ..., "field": ...}, with
 * the excursion itself under field; toJson reads that text back.
 */
#include "core/wire/locfieldexcursion.h"

#include "core/wire/jsonvalues.h"

namespace velko::wire {

nlohmann::ordered_json LocFieldExcursion::toJson() const
{
    return readBack(*this);
}

void LocFieldExcursion::writeJson(JsonTextWriter &out) const
{
    writeLocalized(out, language, field);
}

} // namespace velko::wire
