#include "core/wire/locfieldmuseumdescription.h"

#include "core/wire/jsonobjectbuilder.h"
#include "core/wire/jsonvalues.h"

namespace velko::wire {

nlohmann::ordered_json LocFieldMuseumDescription::toJson() const
{
    return JsonObjectBuilder(2)
        .add("language", jsonText(language))
        .add("field", field.toJson())
        .take();
}

} // namespace velko::wire
