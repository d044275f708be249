/*
 * Reads and writes one additional module of an exhibit as a JSON object holding a kind name and
 * its form fields. Writing goes through the shared text writer, and toMap parses that text back
 * instead of building the object on its own. Reading checks the kind name and, for a fact module,
 * turns the stored fact-type name into the enumeration value before the fields are kept.
 */
#include "constructorpartialadditionalmodulemodel.h"

#include "documentjson.h"
#include "core/models/fieldnames.h"

namespace velko {

using namespace documentjson;

ConstructorPartialAdditionalModuleModel::ConstructorPartialAdditionalModuleModel(
    AdditionalModuleKind kind, FormFields formFields)
    : m_kind(kind)
    , m_formFields(std::move(formFields))
{ }

Json ConstructorPartialAdditionalModuleModel::toMap() const
{
    return parse(toJson());
}

void ConstructorPartialAdditionalModuleModel::writeJson(JsonTextWriter &out) const
{
    out.beginObject();
    out.key("kind");
    out.value(additionalModuleKindName(m_kind));
    out.key("formFields");
    writeFormFields(out, m_formFields);
    out.endObject();
}

ConstructorPartialAdditionalModuleModel ConstructorPartialAdditionalModuleModel::fromMap(
    const Json &map)
{
    requireObject(map);
    const QString kindName = readString(map, "kind");
    const std::optional<AdditionalModuleKind> kind = additionalModuleKindFromName(kindName);
    if (!kind) {
        // The message lists every accepted name in declaration order, for example "expected one of
        // quiz, photo, paragraph, fact".
        throw DocumentReadError(QStringLiteral("key \"kind\" holds the unknown name \"%1\" "
                                               "(expected one of %2)")
                                    .arg(kindName, additionalModuleKindNames().join(u", ")));
    }
    FormFields fields = readFormFields(map, "formFields");

    const QString &typeKey = fieldnames::kInterestingFactType;
    // Only fact modules get this conversion, and only when the field holds a non-empty value; an
    // empty or missing type is left as it is.
    if (*kind == AdditionalModuleKind::fact && fields.containsNonEmpty(typeKey)) {
        const FormValue stored = fields.value(typeKey);
        // An integer here is refused rather than taken as an enumeration value.
        if (!stored.isText()) {
            throw DocumentReadError(QStringLiteral("form value \"%1\" has the wrong type: expected "
                                                   "a name, found an integer")
                                        .arg(typeKey));
        }
        const std::optional<InterestingFactType> type = interestingFactTypeFromName(stored.text());
        if (!type) {
            throw DocumentReadError(
                QStringLiteral("form value \"%1\" holds the unknown name "
                               "\"%2\" (expected one of %3)")
                    .arg(typeKey, stored.text(), interestingFactTypeNames().join(u", ")));
        }
        fields.insert(typeKey, *type);
    }
    return ConstructorPartialAdditionalModuleModel(*kind, std::move(fields));
}

QByteArray ConstructorPartialAdditionalModuleModel::toJson() const
{
    return writeDocument(*this);
}

} // namespace velko
