#include "modulefields.h"

namespace velko {

bool isFilled(const FormFields &values, const FieldValidators &validators, const QString &name)
{
    const FormValue value = values.value(name);
    if (!value.isNonEmpty())
        return false;
    const FormValidator validator = validators.value(name);
    return !validator || !validator(value);
}

} // namespace velko
