/*
 * Writes one language's excursion as a JSON object with the keys pages, language and
 * excursion_description, in that order. toJson parses that same text back. Equality compares the
 * pages by content through samePages.
 */
#include "core/wire/excursion.h"

#include "core/wire/jsonvalues.h"

namespace velko::wire {

nlohmann::ordered_json Excursion::toJson() const
{
    return readBack(*this);
}

void Excursion::writeJson(JsonTextWriter &out) const
{
    out.beginObject();
    out.key("pages");
    out.beginArray();
    // Each page writes its own object, its type key included, through the virtual writeJson.
    for (const PagePtr &page : pages)
        page->writeJson(out);
    out.endArray();
    out.key("language");
    out.value(language);
    out.key("excursion_description");
    excursionDescription.writeJson(out);
    out.endObject();
}

bool Excursion::operator==(const Excursion &other) const
{
    return samePages(pages, other.pages) && language == other.language
        && excursionDescription == other.excursionDescription;
}

} // namespace velko::wire
