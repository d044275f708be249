/*
 * Gives every module kind a toJson built from its own writeJson, and compares module lists element
 * by element.
 */
#include "core/wire/module.h"

#include "core/wire/jsonvalues.h"

#include <algorithm>

namespace velko::wire {

nlohmann::ordered_json Module::toJson() const
{
    return readBack(*this);
}

bool sameModules(const QList<ModulePtr> &a, const QList<ModulePtr> &b)
{
    // Lists of different lengths are unequal; two null pointers match, and one null against a
    // module does not.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
        [](const ModulePtr &x, const ModulePtr &y) { return x == y || (x && y && x->equals(*y)); });
}

} // namespace velko::wire
