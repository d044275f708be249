#pragma once

#include "core/documents/jsontextwriter.h"
#include <QString>

#include <nlohmann/json.hpp>

namespace velko::wire {

// One language in which an excursion can be taken.
struct ExcursionLanguage
{
    QString language;
    int assetsSize = 1;

    nlohmann::ordered_json toJson() const;
    void writeJson(JsonTextWriter &out) const;
    bool operator==(const ExcursionLanguage &) const = default;
};

} // namespace velko::wire
