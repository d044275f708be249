/*
 * Pairs a language with that language's excursion, the element type of FullMuseum's inner
 * excursion arrays.
 */
#pragma once

#include "core/documents/jsontextwriter.h"
#include "core/wire/excursion.h"

#include <QString>

#include <nlohmann/json.hpp>

namespace velko::wire {

// One language of one excursion.
struct LocFieldExcursion
{
    // Written under "language" ahead of field; the Excursion holds a language of its own, and the
    // two are written independently.
    QString language;
    Excursion field;

    nlohmann::ordered_json toJson() const;
    void writeJson(JsonTextWriter &out) const;
    bool operator==(const LocFieldExcursion &) const = default;
};

} // namespace velko::wire
