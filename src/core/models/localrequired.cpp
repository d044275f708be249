/*
 * Returns a validator that keeps its own copy of the catalogue and the location, so it outlives
 * the caller's references.
 */
#include "localrequired.h"

namespace velko {

FormValidator getLocalRequired(const S &messages, FieldLocationType location)
{
    return [messages, location](const FormValue &value) -> std::optional<QString> {
        if (value.isNonEmpty())
            return std::nullopt;
        return localRequiredErrorText(messages, location);
    };
}

} // namespace velko
