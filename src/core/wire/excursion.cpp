#include "core/wire/excursion.h"

#include "core/wire/jsonobjectbuilder.h"
#include "core/wire/jsonvalues.h"

namespace velko::wire {

nlohmann::ordered_json Excursion::toJson() const
{
    auto pageArray = jsonArray(pages.size());
    for (const PagePtr &page : pages)
        pageArray.push_back(page->toJson());
    return JsonObjectBuilder(3)
        .add("pages", std::move(pageArray))
        .add("language", jsonText(language))
        .add("excursion_description", excursionDescription.toJson())
        .take();
}

bool Excursion::operator==(const Excursion &other) const
{
    return samePages(pages, other.pages) && language == other.language
        && excursionDescription == other.excursionDescription;
}

} // namespace velko::wire
