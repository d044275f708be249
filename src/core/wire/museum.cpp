#include "core/wire/museum.h"

#include "core/wire/jsonobjectbuilder.h"
#include "core/wire/jsonvalues.h"

namespace velko::wire {

nlohmann::ordered_json Museum::toJson() const
{
    return JsonObjectBuilder(3)
        .add("museum_id", museumId)
        .add("museum_name", jsonTextOrNull(museumName))
        .add("excursions", jsonRecordArray(excursions))
        .take();
}

} // namespace velko::wire
