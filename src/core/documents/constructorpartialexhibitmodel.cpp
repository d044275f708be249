/*
 * Holds an exhibit as the constructor stores it: its languages, form fields, a module list and an
 * order list of positions into that list. liveModules resolves the order into the modules it
 * names, and copyWith rebuilds the exhibit with the given parts replaced. The JSON functions write
 * the modules and the order as separate arrays and read them back, sharing each module through a
 * pointer.
 */
#include "constructorpartialexhibitmodel.h"

#include "documentjson.h"
#include "core/models/fieldnames.h"

namespace velko {

using namespace documentjson;

namespace {

// Modules are read as values and then shared, so that exhibits compare them by identity.
struct ModuleEntry
{
    PartialModulePtr module;
    static ModuleEntry fromMap(const Json &map)
    {
        return {std::make_shared<const ConstructorPartialAdditionalModuleModel>(
            ConstructorPartialAdditionalModuleModel::fromMap(map))};
    }
};

} // namespace

ConstructorPartialExhibitModel::ConstructorPartialExhibitModel(QStringList localizations,
    FormFields formFields, QList<PartialModulePtr> modules, QList<int> modulesOrder)
    : m_localizations(std::move(localizations))
    , m_formFields(std::move(formFields))
    , m_modules(std::move(modules))
    , m_modulesOrder(std::move(modulesOrder))
{ }

QList<PartialModulePtr> ConstructorPartialExhibitModel::liveModules() const
{
    QList<PartialModulePtr> live;
    // Positions outside the module list are skipped; for modules A, B, C and the order [2, 0, 5],
    // the result is C, A. A repeated position is not removed here and shows its module twice.
    for (int position : m_modulesOrder) {
        if (position >= 0 && position < m_modules.size())
            live.append(m_modules.at(position));
    }
    return live;
}

std::optional<QString> ConstructorPartialExhibitModel::getName() const
{
    // A missing or null alias gives no name; other values go through toText.
    if (!m_formFields.containsNonNull(fieldnames::kExhibitAlias))
        return std::nullopt;
    return m_formFields.value(fieldnames::kExhibitAlias).toText();
}

ConstructorPartialExhibitModel ConstructorPartialExhibitModel::copyWith(
    std::optional<QStringList> localizations, std::optional<FormFields> formFields,
    std::optional<QList<PartialModulePtr>> modules, std::optional<QList<int>> modulesOrder) const
{
    // Each omitted part keeps this exhibit's value, and the modules stay the same shared pointers,
    // so a copy's modules are identical to the original's.
    return ConstructorPartialExhibitModel(localizations.value_or(m_localizations),
        formFields.value_or(m_formFields), modules.value_or(m_modules),
        modulesOrder.value_or(m_modulesOrder));
}

Json ConstructorPartialExhibitModel::toMap() const
{
    return parse(toJson());
}

void ConstructorPartialExhibitModel::writeJson(JsonTextWriter &out) const
{
    out.beginObject();
    out.key("localizations");
    writeStringList(out, m_localizations);
    out.key("formFields");
    writeFormFields(out, m_formFields);
    out.key("modules");
    out.beginArray();
    // Every module is written, including those the order leaves out, so the positions stay valid
    // when the document is read back.
    for (const PartialModulePtr &module : m_modules)
        module->writeJson(out);
    out.endArray();
    out.key("modulesOrder");
    // The order is written as it stands, so positions that the reader would drop are still saved.
    writeIntList(out, m_modulesOrder);
    out.endObject();
}

ConstructorPartialExhibitModel ConstructorPartialExhibitModel::fromMap(const Json &map)
{
    requireObject(map);
    QStringList localizations = readLanguageList(map, "localizations");
    FormFields formFields = readFormFields(map, "formFields");
    QList<PartialModulePtr> modules;
    for (const ModuleEntry &entry :
        readEach<ModuleEntry>(readArray(map, "modules"), QStringLiteral("module"))) {
        modules.append(entry.module);
    }
    // A hand-edited order may name a module that is not there, or one twice: either would shift
    // the places that deleting and reordering act on and show a module twice. Such entries are
    // left out; the rest keep their order.
    QList<int> modulesOrder;
    for (const int position : readIntList(map, "modulesOrder")) {
        // With three modules, the order [1, 3, 1, -1, 0] keeps [1, 0].
        if (position >= 0 && position < modules.size() && !modulesOrder.contains(position))
            modulesOrder.append(position);
    }
    return ConstructorPartialExhibitModel(std::move(localizations), std::move(formFields),
        std::move(modules), std::move(modulesOrder));
}

QByteArray ConstructorPartialExhibitModel::toJson() const
{
    return writeDocument(*this);
}

QList<ConstructorPartialExhibitModel> ConstructorPartialExhibitModel::listFromJson(
    const QByteArray &json)
{
    return readDocumentList<ConstructorPartialExhibitModel>(json, QStringLiteral("exhibit"));
}

QByteArray ConstructorPartialExhibitModel::listToJson(
    const QList<ConstructorPartialExhibitModel> &exhibits)
{
    return writeDocumentList(exhibits);
}

} // namespace velko
