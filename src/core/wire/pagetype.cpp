/*
 * Maps each page kind to its lowercase name for the page's type key; other values reach
 * Q_UNREACHABLE.
 */
#include "core/wire/pagetype.h"

namespace velko::wire {

QString pageTypeToJson(PageType value)
{
    switch (value) {
    case PageType::route:
        return QStringLiteral("route");
    case PageType::exhibit:
        return QStringLiteral("exhibit");
    }
    Q_UNREACHABLE();
}

} // namespace velko::wire
