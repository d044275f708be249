#include "wire/excursionlanguage.h"

#include "wire/jsonvalues.h"

namespace velko::wire {

nlohmann::ordered_json ExcursionLanguage::toJson() const
{
    nlohmann::ordered_json json;
    json["language"] = jsonText(language);
    json["assets_size"] = assetsSize;
    return json;
}

} // namespace velko::wire
