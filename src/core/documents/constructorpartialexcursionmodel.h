#pragma once

#include "constructorpartialexcursionstep.h"
#include "core/models/formfields.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <optional>

namespace velko {

class JsonTextWriter;

// One excursion: its ID (the number of excursions that existed when it was created), content
// languages, the raw values of the excursion form and its steps in order.
class ConstructorPartialExcursionModel
{
public:
    ConstructorPartialExcursionModel() = default;
    ConstructorPartialExcursionModel(int excursionID, QStringList localizations,
        FormFields formFields, QList<ConstructorPartialExcursionStep> excursionSteps);

    int excursionID() const { return m_excursionID; }
    const QStringList &localizations() const { return m_localizations; }
    const FormFields &formFields() const { return m_formFields; }
    const QList<ConstructorPartialExcursionStep> &excursionSteps() const
    {
        return m_excursionSteps;
    }

    // The "ExcursionAlias" value shown in the excursion list, or none when it holds none.
    std::optional<QString> getName() const;

    // The ID never changes.
    ConstructorPartialExcursionModel copyWith(
        std::optional<QStringList> localizations = std::nullopt,
        std::optional<FormFields> formFields = std::nullopt,
        std::optional<QList<ConstructorPartialExcursionStep>> excursionSteps = std::nullopt) const;

    bool operator==(const ConstructorPartialExcursionModel &other) const = default;

    // The JSON object: writeJson's text read back, so the format has one definition.
    nlohmann::ordered_json toMap() const;
    void writeJson(JsonTextWriter &out) const;
    // Throws DocumentReadError; an error inside a step names it ("step 1: ...").
    static ConstructorPartialExcursionModel fromMap(const nlohmann::ordered_json &map);
    QByteArray toJson() const;

    // The excursions document: a JSON array of excursions; a read error names the entry.
    static QList<ConstructorPartialExcursionModel> listFromJson(const QByteArray &json);
    static QByteArray listToJson(const QList<ConstructorPartialExcursionModel> &excursions);

private:
    int m_excursionID = 0;
    QStringList m_localizations;
    FormFields m_formFields;
    QList<ConstructorPartialExcursionStep> m_excursionSteps;
};

} // namespace velko
