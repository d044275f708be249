#pragma once

#include "core/complete/constructorcompletemuseummodel.h"
#include "core/form/formconversion.h"
#include "core/l10n/s.h"

#include <QStringList>

namespace velko {

// The museum key is exactly this long.
inline constexpr int kMuseumKeyLength = 30;

// Validators of the museum's fields: the four fixed ones, the photo, and the name in each of the
// given languages.
FieldValidators getMuseumValidators(const S &messages, const QStringList &languages);

// The error lines of the museum's six required fields (ID, key, latitude, longitude, photo and the
// English name); none means the values are complete.
QStringList isValidMuseumModel(
    const FormFields &values, const S &messages, const FieldValidators &validators);

// The complete museum; call only with values that passed isValidMuseumModel.
ConstructorCompleteMuseumModel getMuseumModel(
    const FormFields &values, const QStringList &languages);

} // namespace velko
