/*
 * Writes one available language as {"language", "assets_size"}, with the size widened to qint64.
 * toJson parses that text back to give the same value as a tree.
 */
#include "core/wire/excursionlanguage.h"

#include "core/wire/jsonvalues.h"

namespace velko::wire {

nlohmann::ordered_json ExcursionLanguage::toJson() const
{
    return readBack(*this);
}

void ExcursionLanguage::writeJson(JsonTextWriter &out) const
{
    out.beginObject();
    out.key("language");
    out.value(language);
    out.key("assets_size");
    out.value(qint64(assetsSize));
    out.endObject();
}

} // namespace velko::wire
