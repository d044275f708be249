#pragma once

#include <QString>

namespace velko {

class S;

// Which kind of content a required translatable field belongs to; picks the message shown when
// the field is left empty in a language.
enum class FieldLocationType {
    museumField,
    routeField,
    exhibitField,
    excursionField,
    additionalModuleField
};

// The catalogue's message for a required field of that kind left empty in one language.
QString localRequiredErrorText(const S &messages, FieldLocationType location);

} // namespace velko
