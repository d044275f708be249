#pragma once

#include "core/form/formconversion.h"

namespace velko {

// The field holds a value that is not empty and passes its validator (a field without one passes).
bool isFilled(const FormFields &values, const FieldValidators &validators, const QString &name);

} // namespace velko
