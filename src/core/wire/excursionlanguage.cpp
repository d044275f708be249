#include "wire/excursionlanguage.h"

#include "wire/jsonobjectbuilder.h"
#include "wire/jsonvalues.h"

namespace velko::wire {

nlohmann::ordered_json ExcursionLanguage::toJson() const
{
    return JsonObjectBuilder(2)
        .add("language", jsonText(language))
        .add("assets_size", assetsSize)
        .take();
}

} // namespace velko::wire
