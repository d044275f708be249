#include "core/wire/fullmuseum.h"

#include "core/wire/jsonobjectbuilder.h"
#include "core/wire/jsonvalues.h"

namespace velko::wire {

nlohmann::ordered_json FullMuseum::toJson() const
{
    auto excursionArray = jsonArray(excursions.size());
    for (const auto &languages : excursions) {
        auto inner = jsonArray(languages.size());
        for (const auto &excursion : languages)
            inner.push_back(excursion ? excursion->toJson() : nlohmann::ordered_json(nullptr));
        excursionArray.push_back(std::move(inner));
    }
    return JsonObjectBuilder(3)
        .add("museum_descriptions", jsonRecordArray(museumDescriptions))
        .add("museum", jsonRecordArray(museum))
        .add("excursions", std::move(excursionArray))
        .take();
}

} // namespace velko::wire
