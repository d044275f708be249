/*
 * Gives every page kind a toJson built from its own writeJson, and compares page lists by content.
 */
#include "core/wire/page.h"

#include "core/wire/jsonvalues.h"

#include <algorithm>

namespace velko::wire {

nlohmann::ordered_json Page::toJson() const
{
    return readBack(*this);
}

bool samePages(const QList<PagePtr> &a, const QList<PagePtr> &b)
{
    // Lists of different lengths compare unequal; a null pointer matches only another null
    // pointer.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
        [](const PagePtr &x, const PagePtr &y) { return x == y || (x && y && x->equals(*y)); });
}

} // namespace velko::wire
