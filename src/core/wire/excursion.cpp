#include "wire/excursion.h"

#include "wire/jsonvalues.h"

namespace velko::wire {

nlohmann::ordered_json Excursion::toJson() const
{
    nlohmann::ordered_json json;
    auto pageArray = nlohmann::ordered_json::array();
    for (const PagePtr &page : pages)
        pageArray.push_back(page->toJson());
    json["pages"] = std::move(pageArray);
    json["language"] = jsonText(language);
    json["excursion_description"] = excursionDescription.toJson();
    return json;
}

bool Excursion::operator==(const Excursion &other) const
{
    return samePages(pages, other.pages) && language == other.language
        && excursionDescription == other.excursionDescription;
}

} // namespace velko::wire
