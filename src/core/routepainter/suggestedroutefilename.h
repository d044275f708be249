#pragma once

#include <QString>

namespace velko {

// The name offered when saving a painted route: the picture's file name without its last
// extension, followed by "_route.png" (/maps/floor.plan.png → floor.plan_route.png).
QString suggestedRouteFileName(const QString &picturePath);

} // namespace velko
