#include "wire/museum.h"

#include "wire/jsonobjectbuilder.h"
#include "wire/jsonvalues.h"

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
