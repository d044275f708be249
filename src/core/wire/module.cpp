#include "core/wire/module.h"

#include <algorithm>

namespace velko::wire {

bool sameModules(const QList<ModulePtr> &a, const QList<ModulePtr> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
        [](const ModulePtr &x, const ModulePtr &y) { return x == y || (x && y && x->equals(*y)); });
}

} // namespace velko::wire
