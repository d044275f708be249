#pragma once

#include "core/complete/constructorinterestingfactmodulemodel.h"
#include "core/form/formconversion.h"
#include "core/l10n/s.h"

#include <QStringList>

namespace velko {

// The line of a fact module without text in any language; the same in every interface language.
extern const QString kFactWithoutTextLine;

// Validators of an interesting-fact module: its type, and its text in each of the given languages.
FieldValidators getFactValidators(const S &messages, const QStringList &languages);

// The error lines of an interesting-fact module; none means it is complete.
QStringList isValidFactModule(const FormFields &values, const QStringList &languages,
    const S &messages, const FieldValidators &validators);

// The complete interesting fact: its type and the languages with a text, in order. Call only with
// values that passed isValidFactModule.
ConstructorInterestingFactModuleModel getFactModule(
    const FormFields &values, const QStringList &languages);

// The fact type a form value names: the value itself, or a text holding its name.
std::optional<InterestingFactType> factTypeOf(const FormValue &value);

} // namespace velko
