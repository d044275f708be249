#pragma once

#include "excursionstepkind.h"

#include <QByteArray>

#include <nlohmann/json_fwd.hpp>

namespace velko {

class JsonTextWriter;

// One step of an excursion: an exhibit or a route, by its position (from 0) in the exhibit list
// or the route list.
class ConstructorPartialExcursionStep
{
public:
    ConstructorPartialExcursionStep() = default;
    ConstructorPartialExcursionStep(ExcursionStepKind excursionStepKind, int excursionIndex)
        : m_excursionStepKind(excursionStepKind)
        , m_excursionIndex(excursionIndex)
    { }

    ExcursionStepKind excursionStepKind() const { return m_excursionStepKind; }
    int excursionIndex() const { return m_excursionIndex; }

    bool operator==(const ConstructorPartialExcursionStep &other) const = default;

    // The JSON object: writeJson's text read back, so the format has one definition.
    nlohmann::ordered_json toMap() const;
    void writeJson(JsonTextWriter &out) const;
    // Throws DocumentReadError for a missing key, a value of the wrong type or an unknown name.
    static ConstructorPartialExcursionStep fromMap(const nlohmann::ordered_json &map);
    QByteArray toJson() const;

private:
    ExcursionStepKind m_excursionStepKind = ExcursionStepKind::exhibit;
    int m_excursionIndex = 0;
};

} // namespace velko
