#pragma once

#include <QString>

namespace velko::wire {

enum class ModuleType { quiz, paragraph, photo, fact };

// The text under which the service knows the value.
QString moduleTypeToJson(ModuleType value);

} // namespace velko::wire
