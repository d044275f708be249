#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace velko {

// A form validator: the error text for a value, or nothing when the value is acceptable. A text
// field's value is a QString; an empty or unset field is a null QVariant.
using Validator = std::function<std::optional<QString>(const QVariant &value)>;

} // namespace velko
