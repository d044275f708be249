#pragma once

#include "core/documents/jsontextwriter.h"
#include "core/wire/locfieldexcursion.h"
#include "core/wire/locfieldmuseum.h"
#include "core/wire/locfieldmuseumdescription.h"

#include <QList>

#include <nlohmann/json.hpp>

#include <optional>

namespace velko::wire {

// The publication document: the museum card and page once per language, and every published
// excursion once per language (one inner list per excursion).
struct FullMuseum
{
    QList<LocFieldMuseumDescription> museumDescriptions;
    QList<LocFieldMuseum> museum;
    QList<QList<std::optional<LocFieldExcursion>>> excursions;

    nlohmann::ordered_json toJson() const;
    void writeJson(JsonTextWriter &out) const;
    // The document as the service receives it, written straight as text: at the largest
    // museum's size, building the JSON tree first cost more than the text.
    QByteArray toText() const;
    bool operator==(const FullMuseum &) const = default;
};

} // namespace velko::wire
