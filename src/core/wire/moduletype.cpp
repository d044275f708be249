/*
 * Maps each module kind to the lowercase name written under type in the module's JSON object.
 */
#include "core/wire/moduletype.h"

namespace velko::wire {

QString moduleTypeToJson(ModuleType value)
{
    switch (value) {
    case ModuleType::quiz:
        return QStringLiteral("quiz");
    case ModuleType::paragraph:
        return QStringLiteral("paragraph");
    case ModuleType::photo:
        return QStringLiteral("photo");
    case ModuleType::fact:
        return QStringLiteral("fact");
    }
    // Reached only by a value outside the four enumerators, since the switch returns for each.
    Q_UNREACHABLE();
}

} // namespace velko::wire
