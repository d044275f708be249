#pragma once

#include "constructorpartialadditionalmodulemodel.h"
#include "core/models/formfields.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <optional>

namespace velko {

class JsonTextWriter;

// One exhibit: its content languages, the raw values of the exhibit form, every module ever added
// (in the order of addition; never removed) and, in modulesOrder, the positions in modules of the
// modules it has now, in the order shown.
class ConstructorPartialExhibitModel
{
public:
    ConstructorPartialExhibitModel() = default;
    ConstructorPartialExhibitModel(QStringList localizations, FormFields formFields,
        QList<PartialModulePtr> modules, QList<int> modulesOrder);

    const QStringList &localizations() const { return m_localizations; }
    const FormFields &formFields() const { return m_formFields; }
    const QList<PartialModulePtr> &modules() const { return m_modules; }
    const QList<int> &modulesOrder() const { return m_modulesOrder; }

    // The modules the exhibit has now, through modulesOrder; a position outside modules is skipped.
    QList<PartialModulePtr> liveModules() const;

    // The "ExhibitAlias" value shown in the exhibit list, or none when it holds none.
    std::optional<QString> getName() const;

    ConstructorPartialExhibitModel copyWith(std::optional<QStringList> localizations = std::nullopt,
        std::optional<FormFields> formFields = std::nullopt,
        std::optional<QList<PartialModulePtr>> modules = std::nullopt,
        std::optional<QList<int>> modulesOrder = std::nullopt) const;

    // Modules compare by identity.
    bool operator==(const ConstructorPartialExhibitModel &other) const = default;

    // The JSON object: writeJson's text read back, so the format has one definition.
    nlohmann::ordered_json toMap() const;
    void writeJson(JsonTextWriter &out) const;
    // Throws DocumentReadError; an error inside a module names it ("module 1: ..."). Entries of
    // modulesOrder outside modules, and repeats, are dropped.
    static ConstructorPartialExhibitModel fromMap(const nlohmann::ordered_json &map);
    QByteArray toJson() const;

    // The exhibits document: a JSON array of exhibits; a read error names the entry.
    static QList<ConstructorPartialExhibitModel> listFromJson(const QByteArray &json);
    static QByteArray listToJson(const QList<ConstructorPartialExhibitModel> &exhibits);

private:
    QStringList m_localizations;
    FormFields m_formFields;
    QList<PartialModulePtr> m_modules;
    QList<int> m_modulesOrder;
};

} // namespace velko
