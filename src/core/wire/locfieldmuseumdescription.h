/*
 * Pairs a language with the museum card written in it, the element type of FullMuseum's
 * museum_descriptions array.
 */
#pragma once

#include "core/documents/jsontextwriter.h"
#include "core/wire/museumdescription.h"

#include <QString>

#include <nlohmann/json.hpp>

namespace velko::wire {

// One language of the museum card.
struct LocFieldMuseumDescription
{
    QString language;
    MuseumDescription field;

    // Gives the same value as parsing writeJson's text, so the two cannot disagree.
    nlohmann::ordered_json toJson() const;
    void writeJson(JsonTextWriter &out) const;
    bool operator==(const LocFieldMuseumDescription &) const = default;
};

} // namespace velko::wire
