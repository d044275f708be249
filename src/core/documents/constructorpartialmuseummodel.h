#pragma once

#include "core/models/formfields.h"

#include <QByteArray>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <optional>

namespace velko {

class JsonTextWriter;

// The museum document: its content languages in the order added, and the raw values of the
// museum form. Its JSON calls the language list "localization" (singular, unlike the others).
class ConstructorPartialMuseumModel
{
public:
    ConstructorPartialMuseumModel() = default;
    ConstructorPartialMuseumModel(QStringList localizations, FormFields formFields);

    const QStringList &localizations() const { return m_localizations; }
    const FormFields &formFields() const { return m_formFields; }

    ConstructorPartialMuseumModel copyWith(std::optional<QStringList> localizations = std::nullopt,
        std::optional<FormFields> formFields = std::nullopt) const;

    bool operator==(const ConstructorPartialMuseumModel &other) const = default;

    // The JSON object: writeJson's text read back, so the format has one definition.
    nlohmann::ordered_json toMap() const;
    void writeJson(JsonTextWriter &out) const;
    // Throws DocumentReadError for a missing key or a value of the wrong type.
    static ConstructorPartialMuseumModel fromMap(const nlohmann::ordered_json &map);
    QByteArray toJson() const;
    static ConstructorPartialMuseumModel fromJson(const QByteArray &json);

private:
    QStringList m_localizations;
    FormFields m_formFields;
};

} // namespace velko
