/*
 * Builds a validated exhibit and gives it value equality, both against another exhibit and against
 * any excursion step through the virtual equals.
 */
#include "constructorcompleteexhibitmodel.h"

#include "samevalues.h"

namespace velko {

ConstructorCompleteExhibitModel::ConstructorCompleteExhibitModel(std::optional<QString> imagePath,
    QList<Localization<LocFieldsExhibitModel>> locFields, ModuleModels additionModules)
    : m_imagePath(std::move(imagePath))
    , m_locFields(std::move(locFields))
    , m_additionModules(std::move(additionModules))
{ }

bool ConstructorCompleteExhibitModel::equals(const ConstructorExcursionStep &other) const
{
    // A route, or any other step type, casts to null here, so equals is false without reading its
    // fields.
    const auto *exhibit = dynamic_cast<const ConstructorCompleteExhibitModel *>(&other);
    return exhibit && *this == *exhibit;
}

bool ConstructorCompleteExhibitModel::operator==(const ConstructorCompleteExhibitModel &other) const
{
    return m_imagePath == other.m_imagePath && m_locFields == other.m_locFields
        && sameValues(m_additionModules, other.m_additionModules);
}

} // namespace velko
