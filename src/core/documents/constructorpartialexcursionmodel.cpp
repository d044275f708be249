/*
 * Holds an excursion as the constructor stores it and converts it to and from its JSON document.
 * copyWith rebuilds the model with any given parts replaced and the ID kept, and getName reads the
 * alias field for display. writeJson emits the object's keys in a fixed order and writes each step
 * through the step's own writer; fromMap reads the same keys back and builds the steps one by one,
 * and the list functions do the same for a whole array of excursions.
 */
#include "constructorpartialexcursionmodel.h"

#include "documentjson.h"
#include "core/models/fieldnames.h"

namespace velko {

using namespace documentjson;

ConstructorPartialExcursionModel::ConstructorPartialExcursionModel(int excursionID,
    QStringList localizations, FormFields formFields,
    QList<ConstructorPartialExcursionStep> excursionSteps)
    : m_excursionID(excursionID)
    , m_localizations(std::move(localizations))
    , m_formFields(std::move(formFields))
    , m_excursionSteps(std::move(excursionSteps))
{ }

std::optional<QString> ConstructorPartialExcursionModel::getName() const
{
    // A missing or null alias gives no name; any other stored value is converted with toText.
    if (!m_formFields.containsNonNull(fieldnames::kExcursionAlias))
        return std::nullopt;
    return m_formFields.value(fieldnames::kExcursionAlias).toText();
}

ConstructorPartialExcursionModel ConstructorPartialExcursionModel::copyWith(
    std::optional<QStringList> localizations, std::optional<FormFields> formFields,
    std::optional<QList<ConstructorPartialExcursionStep>> excursionSteps) const
{
    // value_or takes the passed value when there is one, so copyWith(std::nullopt, newFields)
    // replaces only the form fields.
    return ConstructorPartialExcursionModel(m_excursionID, localizations.value_or(m_localizations),
        formFields.value_or(m_formFields), excursionSteps.value_or(m_excursionSteps));
}

Json ConstructorPartialExcursionModel::toMap() const
{
    return parse(toJson());
}

void ConstructorPartialExcursionModel::writeJson(JsonTextWriter &out) const
{
    out.beginObject();
    out.key("excursionID");
    // Widened to qint64 for the writer's integer value.
    out.value(qint64(m_excursionID));
    out.key("localizations");
    writeStringList(out, m_localizations);
    out.key("formFields");
    writeFormFields(out, m_formFields);
    out.key("excursionSteps");
    out.beginArray();
    for (const ConstructorPartialExcursionStep &step : m_excursionSteps)
        step.writeJson(out);
    out.endArray();
    out.endObject();
}

ConstructorPartialExcursionModel ConstructorPartialExcursionModel::fromMap(const Json &map)
{
    requireObject(map);
    const int id = readInt(map, "excursionID");
    QStringList localizations = readLanguageList(map, "localizations");
    FormFields formFields = readFormFields(map, "formFields");
    QList<ConstructorPartialExcursionStep> steps = readEach<ConstructorPartialExcursionStep>(
        readArray(map, "excursionSteps"), QStringLiteral("step"));
    // The ID is taken from the document as stored; nothing here checks it against the other
    // excursions.
    return ConstructorPartialExcursionModel(
        id, std::move(localizations), std::move(formFields), std::move(steps));
}

QByteArray ConstructorPartialExcursionModel::toJson() const
{
    return writeDocument(*this);
}

QList<ConstructorPartialExcursionModel> ConstructorPartialExcursionModel::listFromJson(
    const QByteArray &json)
{
    return readDocumentList<ConstructorPartialExcursionModel>(json, QStringLiteral("excursion"));
}

QByteArray ConstructorPartialExcursionModel::listToJson(
    const QList<ConstructorPartialExcursionModel> &excursions)
{
    return writeDocumentList(excursions);
}

} // namespace velko
