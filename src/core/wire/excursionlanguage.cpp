#include "core/wire/excursionlanguage.h"

#include "core/wire/jsonobjectbuilder.h"
#include "core/wire/jsonvalues.h"

namespace velko::wire {

nlohmann::ordered_json ExcursionLanguage::toJson() const
{
    return JsonObjectBuilder(2)
        .add("language", jsonText(language))
        .add("assets_size", assetsSize)
        .take();
}

} // namespace velko::wire
