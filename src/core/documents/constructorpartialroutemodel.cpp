#include "constructorpartialroutemodel.h"

#include "documentjson.h"

namespace velko {

using namespace documentjson;

ConstructorPartialRouteModel::ConstructorPartialRouteModel(QStringList localizations,
                                                           FormFields formFields)
    : m_localizations(std::move(localizations))
    , m_formFields(std::move(formFields))
{
}

ConstructorPartialRouteModel
ConstructorPartialRouteModel::copyWith(std::optional<QStringList> localizations,
                                       std::optional<FormFields> formFields) const
{
    return ConstructorPartialRouteModel(localizations.value_or(m_localizations),
                                        formFields.value_or(m_formFields));
}

Json ConstructorPartialRouteModel::toMap() const
{
    Json map = Json::object();
    map["localizations"] = writeStringList(m_localizations);
    map["formFields"] = writeFormFields(m_formFields);
    return map;
}

ConstructorPartialRouteModel ConstructorPartialRouteModel::fromMap(const Json &map)
{
    requireObject(map);
    return ConstructorPartialRouteModel(readStringList(map, "localizations"),
                                        readFormFields(map, "formFields"));
}

QByteArray ConstructorPartialRouteModel::toJson() const
{
    return dump(toMap());
}

QList<ConstructorPartialRouteModel>
ConstructorPartialRouteModel::listFromJson(const QByteArray &json)
{
    return readDocumentList<ConstructorPartialRouteModel>(json, QStringLiteral("route"));
}

QByteArray
ConstructorPartialRouteModel::listToJson(const QList<ConstructorPartialRouteModel> &routes)
{
    return writeDocumentList(routes);
}

} // namespace velko
