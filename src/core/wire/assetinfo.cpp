#include "core/wire/assetinfo.h"

#include "core/wire/jsonobjectbuilder.h"
#include "core/wire/jsonvalues.h"
#include "core/wire/wireformaterror.h"

namespace velko::wire {

namespace {

QString requiredText(const nlohmann::ordered_json &json, const char *key)
{
    const auto it = json.find(key);
    if (it == json.end())
        throw WireFormatError(std::string("AssetInfo: \"") + key + "\" is missing");
    if (!it->is_string())
        throw WireFormatError(std::string("AssetInfo: \"") + key + "\" is not a text");
    return QString::fromStdString(it->get<std::string>());
}

} // namespace

AssetInfo AssetInfo::fromJson(const nlohmann::ordered_json &json)
{
    if (!json.is_object())
        throw WireFormatError("AssetInfo: expected a JSON object");
    return AssetInfo{requiredText(json, "path"), requiredText(json, "md5")};
}

nlohmann::ordered_json AssetInfo::toJson() const
{
    return JsonObjectBuilder(2).add("path", jsonText(path)).add("md5", jsonText(md5)).take();
}

} // namespace velko::wire
