/*
 * Maps each kind of field location to the catalogue's message for a required field left empty in
 * one language.
 */
#include "fieldlocationtype.h"

#include "core/l10n/s.h"

namespace velko {

QString localRequiredErrorText(const S &messages, FieldLocationType location)
{
    switch (location) {
    case FieldLocationType::museumField:
        return messages.museumFieldLocalRequiredErrorText();
    case FieldLocationType::routeField:
        return messages.routeFieldLocalRequiredErrorText();
    case FieldLocationType::exhibitField:
        return messages.exhibitFieldLocalRequiredErrorText();
    case FieldLocationType::excursionField:
        return messages.excursionFieldLocalRequiredErrorText();
    case FieldLocationType::additionalModuleField:
        return messages.additionalModuleLocalRequiredErrorText();
    }
    // Every enumerator returns above, so this is reached only with a value outside the
    // enumeration.
    Q_UNREACHABLE();
}

} // namespace velko
