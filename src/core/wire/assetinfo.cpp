/*
 * Reads and writes an asset's path and MD5 as a JSON object, and throws WireFormatError for input
 * that is not an object or that lacks either text.
 */
#include "core/wire/assetinfo.h"

#include "core/wire/jsonvalues.h"
#include "core/wire/wireformaterror.h"

namespace velko::wire {

namespace {

// The error message tells a missing key from a key whose value is not a string.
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
    return readBack(*this);
}

void AssetInfo::writeJson(JsonTextWriter &out) const
{
    // The keys are written path then md5, the names fromJson reads.
    out.beginObject();
    out.key("path");
    out.value(path);
    out.key("md5");
    out.value(md5);
    out.endObject();
}

} // namespace velko::wire
