#pragma once

#include "core/documents/jsontextwriter.h"
#include <QString>

#include <nlohmann/json.hpp>

#include <string_view>

namespace velko::wire {

// One asset file the service holds: the asset name it was uploaded under and the MD5 of its
// bytes as 32 hexadecimal digits (compared as given, case included).
struct AssetInfo
{
    // The name under which the type is known to the response decoder's factory registry.
    static constexpr std::string_view kTypeName = "AssetInfo";

    QString path;
    QString md5;

    // Reads {"path": text, "md5": text}; other keys are ignored. Throws WireFormatError naming
    // the key when the value is not an object or "path" or "md5" is missing or not a text.
    static AssetInfo fromJson(const nlohmann::ordered_json &json);

    nlohmann::ordered_json toJson() const;
    void writeJson(JsonTextWriter &out) const;
    bool operator==(const AssetInfo &) const = default;
};

} // namespace velko::wire
