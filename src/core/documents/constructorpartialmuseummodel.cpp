/*
 * Reads and writes the museum record, whose JSON object holds the language list under
 * "localization" and the form values under "formFields". writeJson alone defines the format.
 * toJson, toMap and fromJson all pass through it or through documentjson's parse, and fromMap must
 * read the same two keys.
 */
#include "constructorpartialmuseummodel.h"

#include "documentjson.h"

namespace velko {

using namespace documentjson;

ConstructorPartialMuseumModel::ConstructorPartialMuseumModel(
    QStringList localizations, FormFields formFields)
    : m_localizations(std::move(localizations))
    , m_formFields(std::move(formFields))
{ }

ConstructorPartialMuseumModel ConstructorPartialMuseumModel::copyWith(
    std::optional<QStringList> localizations, std::optional<FormFields> formFields) const
{
    // Each field left as nullopt keeps this record's value, so copyWith() with no arguments
    // returns an equal copy.
    return ConstructorPartialMuseumModel(
        localizations.value_or(m_localizations), formFields.value_or(m_formFields));
}

Json ConstructorPartialMuseumModel::toMap() const
{
    return parse(toJson());
}

void ConstructorPartialMuseumModel::writeJson(JsonTextWriter &out) const
{
    out.beginObject();
    out.key("localization");
    writeStringList(out, m_localizations);
    out.key("formFields");
    writeFormFields(out, m_formFields);
    out.endObject();
}

ConstructorPartialMuseumModel ConstructorPartialMuseumModel::fromMap(const Json &map)
{
    requireObject(map);
    return ConstructorPartialMuseumModel(
        readLanguageList(map, "localization"), readFormFields(map, "formFields"));
}

QByteArray ConstructorPartialMuseumModel::toJson() const
{
    return writeDocument(*this);
}

ConstructorPartialMuseumModel ConstructorPartialMuseumModel::fromJson(const QByteArray &json)
{
    return fromMap(parse(json));
}

} // namespace velko
