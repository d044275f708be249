/*
 * Builds a validated paragraph module and compares paragraphs by their localized title and text
 * alone.
 */
#include "constructorparagraphmodulemodel.h"

namespace velko {

ConstructorParagraphModuleModel::ConstructorParagraphModuleModel(
    QList<Localization<LocFieldsParagraphModuleModel>> locFields)
    : m_locFields(std::move(locFields))
{ }

bool ConstructorParagraphModuleModel::equals(const ConstructorModuleModel &other) const
{
    // Any other module kind casts to null, which makes equals false.
    const auto *same = dynamic_cast<const ConstructorParagraphModuleModel *>(&other);
    return same && *this == *same;
}

bool ConstructorParagraphModuleModel::operator==(const ConstructorParagraphModuleModel &other) const
{
    return m_locFields == other.m_locFields;
}

} // namespace velko
