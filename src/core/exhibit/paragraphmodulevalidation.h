#pragma once

#include "core/complete/constructorparagraphmodulemodel.h"
#include "core/form/formconversion.h"
#include "core/l10n/s.h"

#include <QStringList>

namespace velko {

// Validators of a paragraph module: its text in each of the given languages.
FieldValidators getParagraphValidators(const S &messages, const QStringList &languages);

// The error lines of a paragraph module; none means it has text in at least one language.
QStringList isValidParagraphModule(const FormFields &values, const QStringList &languages,
    const S &messages, const FieldValidators &validators);

// The complete paragraph: the languages with a text, in order. Call only with values that passed
// isValidParagraphModule.
ConstructorParagraphModuleModel getParagraphModule(
    const FormFields &values, const QStringList &languages);

} // namespace velko
