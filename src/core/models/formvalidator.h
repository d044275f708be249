#pragma once

#include "formvalue.h"

#include <QString>

#include <functional>
#include <optional>

namespace velko {

// Checks one form value (null when the field holds none): the error text, or none when valid.
using FormValidator = std::function<std::optional<QString>(const FormValue &value)>;

} // namespace velko
