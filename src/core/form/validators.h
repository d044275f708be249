#pragma once

#include "validator.h"

#include <QList>

namespace velko::validators {

// The standard validators of the forms. Their messages come from the catalogue at the moment
// they run, so they follow the interface language.

// Fails on no value and on a text that is empty after trimming white space.
Validator required();
// Fails on a non-empty text that is not a whole number ("12a", "1.5").
Validator integer();
// Fails on a non-empty text that is not a number. Only the decimal point is taken: "56.95"
// passes, "56,95" fails.
Validator numeric();
// Fails on a number (or a text holding one) below the minimum; other values pass.
Validator minValue(int minimum);
// Fails unless the text has exactly that many characters (no value counts as none).
Validator exactLength(int length, QString message);
// Runs the validators in order and gives the first error.
Validator compose(QList<Validator> validators);

} // namespace velko::validators
