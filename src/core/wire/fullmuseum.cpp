#include "wire/fullmuseum.h"

#include "wire/jsonvalues.h"

namespace velko::wire {

nlohmann::ordered_json FullMuseum::toJson() const
{
    nlohmann::ordered_json json;
    json["museum_descriptions"] = jsonRecordArray(museumDescriptions);
    json["museum"] = jsonRecordArray(museum);
    auto excursionArray = nlohmann::ordered_json::array();
    for (const auto &languages : excursions) {
        auto inner = nlohmann::ordered_json::array();
        for (const auto &excursion : languages)
            inner.push_back(excursion ? excursion->toJson() : nlohmann::ordered_json(nullptr));
        excursionArray.push_back(std::move(inner));
    }
    json["excursions"] = std::move(excursionArray);
    return json;
}

} // namespace velko::wire
