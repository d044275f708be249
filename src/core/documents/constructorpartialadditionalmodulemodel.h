#pragma once

#include "additionalmodulekind.h"
#include "core/models/formfields.h"

#include <QByteArray>

#include <nlohmann/json_fwd.hpp>

#include <memory>

namespace velko {

class JsonTextWriter;

// One additional module of an exhibit: its kind and the raw values of its own form. A fact
// module's non-empty "InterestingFactType" holds the enumeration value in memory. Modules have no
// value equality: exhibits hold them by shared pointer and compare them by identity.
class ConstructorPartialAdditionalModuleModel
{
public:
    ConstructorPartialAdditionalModuleModel(AdditionalModuleKind kind, FormFields formFields);

    AdditionalModuleKind kind() const { return m_kind; }
    const FormFields &formFields() const { return m_formFields; }

    // The JSON object: writeJson's text read back, so the format has one definition.
    nlohmann::ordered_json toMap() const;
    void writeJson(JsonTextWriter &out) const;
    // Throws DocumentReadError for a missing key, a value of the wrong type or an unknown name.
    static ConstructorPartialAdditionalModuleModel fromMap(const nlohmann::ordered_json &map);
    QByteArray toJson() const;

    bool operator==(const ConstructorPartialAdditionalModuleModel &other) const = delete;

private:
    AdditionalModuleKind m_kind;
    FormFields m_formFields;
};

using PartialModulePtr = std::shared_ptr<const ConstructorPartialAdditionalModuleModel>;

} // namespace velko
