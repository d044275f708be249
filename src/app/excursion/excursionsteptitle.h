#pragma once

#include "core/documents/constructorpartialexhibitmodel.h"
#include "core/documents/constructorpartialroutemodel.h"
#include "core/documents/excursionstepkind.h"

#include <QList>
#include <QString>

namespace velko {

// How a step is named to the author: the alias of the exhibit (or route) at the index, or the
// index written as a number when it has none or the index lies beyond the list.
QString excursionStepTitle(ExcursionStepKind kind, int index,
    const QList<ConstructorPartialExhibitModel> &exhibits,
    const QList<ConstructorPartialRouteModel> &routes);

// The Material icon of a step's kind: a picture for an exhibit, a running person for a route.
QString excursionStepIcon(ExcursionStepKind kind);

} // namespace velko
