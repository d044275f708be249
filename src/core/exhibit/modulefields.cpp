#include "modulefields.h"

namespace velko {

bool isFilled(const FormFields &values, const FieldValidators &validators, const QString &name)
{
    const FormValue &value = values.constValue(name);
    if (!value.isNonEmpty())
        return false;
    // Looked up in place: a copy of the validator would be made for every field checked.
    const auto validator = validators.constFind(name);
    return validator == validators.cend() || !*validator || !(*validator)(value);
}

} // namespace velko
