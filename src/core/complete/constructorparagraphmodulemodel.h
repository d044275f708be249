/*
 * Declares the paragraph kind of exhibit module, which reports paragraph from kind() and holds
 * nothing but its localized fields.
 */
#pragma once

#include "constructormodulemodel.h"
#include "core/models/localization.h"
#include "core/models/locfieldsparagraphmodulemodel.h"

#include <QList>
#include <QString>

namespace velko {

// A validated paragraph module: its title and text per language.
class ConstructorParagraphModuleModel final : public ConstructorModuleModel
{
public:
    // explicit keeps a bare list of localizations from turning into a module by implicit
    // conversion.
    explicit ConstructorParagraphModuleModel(
        QList<Localization<LocFieldsParagraphModuleModel>> locFields);

    const QList<Localization<LocFieldsParagraphModuleModel>> &locFields() const
    {
        return m_locFields;
    }

    AdditionalModuleKind kind() const override { return AdditionalModuleKind::paragraph; }
    bool equals(const ConstructorModuleModel &other) const override;
    // Equal when the localization lists match element by element, in order.
    bool operator==(const ConstructorParagraphModuleModel &other) const;

private:
    QList<Localization<LocFieldsParagraphModuleModel>> m_locFields;
};

} // namespace velko
