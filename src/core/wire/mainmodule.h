#pragma once

#include "core/documents/jsontextwriter.h"
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace velko::wire {

// The exhibit's own content at the top of its page. Not the preview's view of the same name.
struct MainModule
{
    std::optional<QString> title;
    std::optional<QString> subtitle;
    std::optional<QString> description;
    std::optional<QString> audioPath;
    std::optional<QString> imagePath;
    // The exhibit's number exactly as the author typed it.
    std::optional<QString> number;

    nlohmann::ordered_json toJson() const;
    void writeJson(JsonTextWriter &out) const;
    bool operator==(const MainModule &) const = default;
};

} // namespace velko::wire
