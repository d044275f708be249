#pragma once

#include "fieldlocationtype.h"
#include "formvalidator.h"
#include "core/l10n/s.h"

namespace velko {

// The validator of one language's value of a required translatable field: any value that is
// neither null nor the empty text passes (a single blank does); otherwise the message of the
// location, looked up in the catalogue when the check runs.
FormValidator getLocalRequired(const S &messages, FieldLocationType location);

} // namespace velko
