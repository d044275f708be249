#pragma once

#include "core/complete/constructorcompleteexcursionmodel.h"
#include "core/form/formconversion.h"
#include "core/l10n/s.h"

#include <QStringList>

namespace velko {

// The check of the minimum age against the maximum: the message when both read as whole numbers
// and the maximum lies below the minimum; nothing otherwise (equal ages pass, and so does either
// age alone).
std::optional<QString> bordersValidator(
    const S &messages, const FormValue &minimum, const FormValue &maximum);

// Validators of an excursion's fields: the title in each of the given languages, the duration,
// the photo and both ages. The minimum age is also checked against the maximum age that `values`
// hold; a form built with no values checks the ages only for being whole numbers.
FieldValidators getExcursionValidators(
    const S &messages, const QStringList &languages, const FormFields &values);

// The error lines of an excursion's own fields (not its steps); none means it is complete.
QStringList isValidExcursionModel(
    const FormFields &values, const S &messages, const FieldValidators &validators);

// The complete excursion with the given steps; call only with values that passed
// isValidExcursionModel.
ConstructorCompleteExcursionModel getExcursionModel(int excursionId, const FormFields &values,
    const QStringList &languages, const ExcursionSteps &steps);

} // namespace velko
