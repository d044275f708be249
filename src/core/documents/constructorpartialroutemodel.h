#pragma once

#include "core/models/formfields.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <optional>

namespace velko {

class JsonTextWriter;

// One route: its content languages in the order added and the raw values of the route form.
class ConstructorPartialRouteModel
{
public:
    ConstructorPartialRouteModel() = default;
    ConstructorPartialRouteModel(QStringList localizations, FormFields formFields);

    const QStringList &localizations() const { return m_localizations; }
    const FormFields &formFields() const { return m_formFields; }

    ConstructorPartialRouteModel copyWith(std::optional<QStringList> localizations = std::nullopt,
        std::optional<FormFields> formFields = std::nullopt) const;

    bool operator==(const ConstructorPartialRouteModel &other) const = default;

    // The JSON object: writeJson's text read back, so the format has one definition.
    nlohmann::ordered_json toMap() const;
    void writeJson(JsonTextWriter &out) const;
    // Throws DocumentReadError for a missing key or a value of the wrong type.
    static ConstructorPartialRouteModel fromMap(const nlohmann::ordered_json &map);
    QByteArray toJson() const;

    // The routes document: a JSON array of routes. A read error names the entry ("route 2: ...").
    static QList<ConstructorPartialRouteModel> listFromJson(const QByteArray &json);
    static QByteArray listToJson(const QList<ConstructorPartialRouteModel> &routes);

private:
    QStringList m_localizations;
    FormFields m_formFields;
};

} // namespace velko
