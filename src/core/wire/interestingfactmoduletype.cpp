/*
 * Maps each fact kind to the lowercase text the service uses.
 */
#include "core/wire/interestingfactmoduletype.h"

namespace velko::wire {

QString interestingFactModuleTypeToJson(InterestingFactModuleType value)
{
    switch (value) {
    case InterestingFactModuleType::fact:
        return QStringLiteral("fact");
    case InterestingFactModuleType::question:
        return QStringLiteral("question");
    case InterestingFactModuleType::loupe:
        return QStringLiteral("loupe");
    }
    // The switch returns for every enumerator, so only a value outside the three enumerators gets
    // here.
    Q_UNREACHABLE();
}

} // namespace velko::wire
