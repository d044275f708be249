#pragma once

#include <QString>

namespace velko::wire {

enum class InterestingFactModuleType { fact, question, loupe };

// The text under which the service knows the value.
QString interestingFactModuleTypeToJson(InterestingFactModuleType value);

} // namespace velko::wire
