#pragma once

#include <QList>

namespace velko {

// The shown order after dragging the entry at oldIndex to newIndex, where newIndex counts places
// as they were before the move (dropping below the last row is newIndex == size). Positions
// outside the list leave the order as it was.
QList<int> moveModule(QList<int> order, int oldIndex, int newIndex);

} // namespace velko
