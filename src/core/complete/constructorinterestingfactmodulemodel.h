/*
 * Declares the fact kind of exhibit module, which reports fact from kind() so code walking
 * ModuleModels can pick it out, and compares by its symbol and localized texts.
 */
#pragma once

#include "constructormodulemodel.h"
#include "core/documents/interestingfacttype.h"
#include "core/models/localization.h"
#include "core/models/locfieldsinterestingfactmodulemodel.h"

#include <QList>
#include <QString>

namespace velko {

// A validated interesting-fact module: the symbol that marks it and its title and text per
// language.
class ConstructorInterestingFactModuleModel final : public ConstructorModuleModel
{
public:
    ConstructorInterestingFactModuleModel(InterestingFactType interestingFactType,
        QList<Localization<LocFieldsInterestingFactModuleModel>> locFields);

    InterestingFactType interestingFactType() const { return m_interestingFactType; }
    const QList<Localization<LocFieldsInterestingFactModuleModel>> &locFields() const
    {
        return m_locFields;
    }

    AdditionalModuleKind kind() const override { return AdditionalModuleKind::fact; }
    bool equals(const ConstructorModuleModel &other) const override;
    // Two fact modules are equal only when the symbol matches and every localization matches, in
    // order.
    bool operator==(const ConstructorInterestingFactModuleModel &other) const;

private:
    // The symbol is held as the enumeration value, not as its stored name.
    InterestingFactType m_interestingFactType;
    QList<Localization<LocFieldsInterestingFactModuleModel>> m_locFields;
};

} // namespace velko
