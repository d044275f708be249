#include "core/wire/locfieldmuseum.h"

#include "core/wire/jsonobjectbuilder.h"
#include "core/wire/jsonvalues.h"

namespace velko::wire {

nlohmann::ordered_json LocFieldMuseum::toJson() const
{
    return JsonObjectBuilder(2)
        .add("language", jsonText(language))
        .add("field", field.toJson())
        .take();
}

} // namespace velko::wire
