/*
 * Reads and writes route records and the routes document, which is an array of them. A route
 * object holds "localizations" (plural here, unlike the museum) and "formFields". writeJson alone
 * defines the object's text, and the list functions hand each element to writeJson or fromMap
 * through documentjson's templates.
 */
#include "constructorpartialroutemodel.h"

#include "documentjson.h"

namespace velko {

using namespace documentjson;

ConstructorPartialRouteModel::ConstructorPartialRouteModel(
    QStringList localizations, FormFields formFields)
    : m_localizations(std::move(localizations))
    , m_formFields(std::move(formFields))
{ }

ConstructorPartialRouteModel ConstructorPartialRouteModel::copyWith(
    std::optional<QStringList> localizations, std::optional<FormFields> formFields) const
{
    return ConstructorPartialRouteModel(
        localizations.value_or(m_localizations), formFields.value_or(m_formFields));
}

Json ConstructorPartialRouteModel::toMap() const
{
    return parse(toJson());
}

void ConstructorPartialRouteModel::writeJson(JsonTextWriter &out) const
{
    out.beginObject();
    out.key("localizations");
    writeStringList(out, m_localizations);
    out.key("formFields");
    writeFormFields(out, m_formFields);
    out.endObject();
}

ConstructorPartialRouteModel ConstructorPartialRouteModel::fromMap(const Json &map)
{
    // Checked first so that an entry that is not an object reports "expected an object" rather
    // than a missing key.
    requireObject(map);
    return ConstructorPartialRouteModel(
        readLanguageList(map, "localizations"), readFormFields(map, "formFields"));
}

QByteArray ConstructorPartialRouteModel::toJson() const
{
    return writeDocument(*this);
}

QList<ConstructorPartialRouteModel> ConstructorPartialRouteModel::listFromJson(
    const QByteArray &json)
{
    // The entry name makes messages like "expected an array of routes" and, counting from 0,
    // "route 0: ..." for the first element.
    return readDocumentList<ConstructorPartialRouteModel>(json, QStringLiteral("route"));
}

QByteArray ConstructorPartialRouteModel::listToJson(
    const QList<ConstructorPartialRouteModel> &routes)
{
    return writeDocumentList(routes);
}

} // namespace velko
