#pragma once

#include <QString>

namespace velko::wire {

enum class PageType { route, exhibit };

// The text under which the service knows the value.
QString pageTypeToJson(PageType value);

} // namespace velko::wire
