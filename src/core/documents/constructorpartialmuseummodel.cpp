#include "constructorpartialmuseummodel.h"

#include "documentjson.h"

namespace velko {

using namespace documentjson;

ConstructorPartialMuseumModel::ConstructorPartialMuseumModel(QStringList localizations,
                                                             FormFields formFields)
    : m_localizations(std::move(localizations))
    , m_formFields(std::move(formFields))
{
}

ConstructorPartialMuseumModel
ConstructorPartialMuseumModel::copyWith(std::optional<QStringList> localizations,
                                        std::optional<FormFields> formFields) const
{
    return ConstructorPartialMuseumModel(localizations.value_or(m_localizations),
                                         formFields.value_or(m_formFields));
}

Json ConstructorPartialMuseumModel::toMap() const
{
    Json map = Json::object();
    map["localization"] = writeStringList(m_localizations);
    map["formFields"] = writeFormFields(m_formFields);
    return map;
}

ConstructorPartialMuseumModel ConstructorPartialMuseumModel::fromMap(const Json &map)
{
    requireObject(map);
    return ConstructorPartialMuseumModel(readStringList(map, "localization"),
                                         readFormFields(map, "formFields"));
}

QByteArray ConstructorPartialMuseumModel::toJson() const
{
    return dump(toMap());
}

ConstructorPartialMuseumModel ConstructorPartialMuseumModel::fromJson(const QByteArray &json)
{
    return fromMap(parse(json));
}

} // namespace velko
