#include "modulesorder.h"

namespace velko {

QList<int> moveModule(QList<int> order, int oldIndex, int newIndex)
{
    if (oldIndex < 0 || oldIndex >= order.size() || newIndex < 0 || newIndex > order.size())
        return order;
    const int entry = order.takeAt(oldIndex);
    // Taking the entry out shifts every later place up by one.
    order.insert(oldIndex < newIndex ? newIndex - 1 : newIndex, entry);
    return order;
}

} // namespace velko
