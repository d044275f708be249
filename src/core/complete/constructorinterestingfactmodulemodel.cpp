/*
 * Builds a validated interesting-fact module and gives it value equality against another fact
 * module and, through equals, against any module of an exhibit.
 */
#include "constructorinterestingfactmodulemodel.h"

namespace velko {

ConstructorInterestingFactModuleModel::ConstructorInterestingFactModuleModel(
    InterestingFactType interestingFactType,
    QList<Localization<LocFieldsInterestingFactModuleModel>> locFields)
    : m_interestingFactType(interestingFactType)
    , m_locFields(std::move(locFields))
{ }

bool ConstructorInterestingFactModuleModel::equals(const ConstructorModuleModel &other) const
{
    // A photo, paragraph or quiz module casts to null, so equals is false for them.
    const auto *same = dynamic_cast<const ConstructorInterestingFactModuleModel *>(&other);
    return same && *this == *same;
}

bool ConstructorInterestingFactModuleModel::operator==(
    const ConstructorInterestingFactModuleModel &other) const
{
    return m_interestingFactType == other.m_interestingFactType && m_locFields == other.m_locFields;
}

} // namespace velko
