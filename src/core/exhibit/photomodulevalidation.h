#pragma once

#include "core/complete/constructorphotomodulemodel.h"
#include "core/form/formconversion.h"
#include "core/l10n/s.h"

#include <QStringList>

namespace velko {

// Validators of a photo module: its picture is required.
FieldValidators getPhotoValidators(const S &messages);

// The error lines of a photo module; none means it is complete. Captions are optional.
QStringList isValidPhotoModule(
    const FormFields &values, const S &messages, const FieldValidators &validators);

// The complete photo module: one entry per language, with the caption when there is one. Call
// only with values that passed isValidPhotoModule.
ConstructorPhotoModuleModel getPhotoModule(const FormFields &values, const QStringList &languages);

} // namespace velko
