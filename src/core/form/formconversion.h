#pragma once

#include "core/form/validator.h"
#include "core/models/formfields.h"
#include "core/models/formvalidator.h"

#include <QHash>
#include <QVariantMap>

namespace velko {

// The forms hold QVariant values, the documents FormValue; these cross between the two.
QVariant toVariant(const FormValue &value);
FormValue toFormValue(const QVariant &value);
QVariantMap toVariantMap(const FormFields &fields);
FormFields toFormFields(const QVariantMap &values);

// A form validator run on document values, and the other way round.
FormValidator toFormValidator(Validator validator);
Validator toVariantValidator(FormValidator validator);

// Validators of an editor by field name.
using FieldValidators = QHash<QString, FormValidator>;

} // namespace velko
