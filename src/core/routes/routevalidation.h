#pragma once

#include "core/complete/constructorcompleteroutemodel.h"
#include "core/form/formconversion.h"
#include "core/l10n/s.h"

#include <QStringList>

namespace velko {

// Validators of a route's fields: the photo, and the text in each of the given languages.
FieldValidators getRouteValidators(const S &messages, const QStringList &languages);

// The error lines of a route; none means it is complete.
QStringList isValidRouteModel(const FormFields &values, const QStringList &languages,
    const S &messages, const FieldValidators &validators);

// The complete route; call only with values that passed isValidRouteModel.
ConstructorCompleteRouteModel getRouteModel(const FormFields &values, const QStringList &languages);

} // namespace velko
