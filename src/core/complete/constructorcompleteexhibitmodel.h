#pragma once

#include "constructorexcursionstep.h"
#include "constructormodulemodel.h"
#include "core/models/localization.h"
#include "core/models/locfieldsexhibitmodel.h"

#include <QList>
#include <QString>

#include <optional>

namespace velko {

// A validated exhibit: its photo (optional), its texts per language and its modules in the order
// the author arranged them.
class ConstructorCompleteExhibitModel final : public ConstructorExcursionStep
{
public:
    ConstructorCompleteExhibitModel(std::optional<QString> imagePath,
        QList<Localization<LocFieldsExhibitModel>> locFields, ModuleModels additionModules);

    const std::optional<QString> &imagePath() const { return m_imagePath; }
    const QList<Localization<LocFieldsExhibitModel>> &locFields() const { return m_locFields; }
    const ModuleModels &additionModules() const { return m_additionModules; }

    ExcursionStepKind kind() const override { return ExcursionStepKind::exhibit; }
    bool equals(const ConstructorExcursionStep &other) const override;
    // Modules compare by value, one by one.
    bool operator==(const ConstructorCompleteExhibitModel &other) const;

private:
    std::optional<QString> m_imagePath;
    QList<Localization<LocFieldsExhibitModel>> m_locFields;
    ModuleModels m_additionModules;
};

} // namespace velko
