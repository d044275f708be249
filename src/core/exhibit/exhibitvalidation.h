#pragma once

#include "core/complete/constructorcompleteexhibitmodel.h"
#include "core/form/formconversion.h"
#include "core/l10n/s.h"

#include <QStringList>

namespace velko {

// The only line of an exhibit without a title in any language; the same in every interface
// language.
extern const QString kExhibitWithoutTitleLine;

// Validators of an exhibit's fields: the title of each of the given languages.
FieldValidators getExhibitValidators(const S &messages, const QStringList &languages);

// The error lines of an exhibit; none means it is complete. Only a title in one of the languages
// is required.
QStringList isValidExhibitModel(const FormFields &values, const QStringList &languages);

// The complete exhibit with the given (already complete) modules in the order shown; call only
// with values that passed isValidExhibitModel.
ConstructorCompleteExhibitModel getExhibitModel(
    const FormFields &values, const QStringList &languages, const ModuleModels &modules);

} // namespace velko
