/*
 * Builds a validated excursion by moving each argument into its member, and compares two
 * excursions field by field.
 */
#include "constructorcompleteexcursionmodel.h"

#include "samevalues.h"

namespace velko {

ConstructorCompleteExcursionModel::ConstructorCompleteExcursionModel(
    std::chrono::minutes excursionDuration, QString imagePath,
    std::shared_ptr<const ChildFriendly> childFriendly, int excursionId,
    QList<Localization<LocFieldsExcursionModel>> locFields, ExcursionSteps excursionSteps)
    : m_excursionDuration(excursionDuration)
    , m_imagePath(std::move(imagePath))
    , m_childFriendly(std::move(childFriendly))
    , m_excursionId(excursionId)
    , m_locFields(std::move(locFields))
    , m_excursionSteps(std::move(excursionSteps))
{ }

bool ConstructorCompleteExcursionModel::operator==(
    const ConstructorCompleteExcursionModel &other) const
{
    // Steps go through sameValues: lists of different length differ, and two steps held in
    // different shared pointers still match when their dynamic types and values agree.
    return m_excursionDuration == other.m_excursionDuration && m_imagePath == other.m_imagePath
        && m_childFriendly == other.m_childFriendly && m_excursionId == other.m_excursionId
        && m_locFields == other.m_locFields && sameValues(m_excursionSteps, other.m_excursionSteps);
}

} // namespace velko
