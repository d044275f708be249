#pragma once

#include <QList>

#include <algorithm>
#include <memory>

namespace velko {

// Element-wise value equality of lists of polymorphic records held by shared pointer: equal when
// every pair has the same dynamic type and equal values (Base::equals decides).
template <typename Base>
bool sameValues(
    const QList<std::shared_ptr<const Base>> &a, const QList<std::shared_ptr<const Base>> &b)
{
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(),
        [](const std::shared_ptr<const Base> &x, const std::shared_ptr<const Base> &y) {
            if (x == y)
                return true;
            return x && y && x->equals(*y);
        });
}

} // namespace velko
