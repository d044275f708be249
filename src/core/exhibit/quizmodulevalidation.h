#pragma once

#include "core/complete/constructorquizmodulemodel.h"
#include "core/form/formconversion.h"
#include "core/l10n/s.h"

#include <QStringList>

namespace velko {

// Validators of a quiz in each of the given languages: the question and the first two answers
// are required in that language, the other answers are free, and a correct answer is required.
FieldValidators getQuizValidators(const S &messages, const QStringList &languages);

// The error lines of a quiz, in three steps: no language complete; answers filled after a gap
// (one line each); the first language whose correct answer points at an empty or missing answer,
// as the field and the message.
QStringList isValidQuizModule(const FormFields &values, const QStringList &languages,
    const S &messages, const FieldValidators &validators);

// The complete quiz: the languages with a question and a chosen correct answer, in order, each
// with its answers up to the first empty one. Call only with values that passed isValidQuizModule.
ConstructorQuizModuleModel getQuizModule(const FormFields &values, const QStringList &languages);

} // namespace velko
