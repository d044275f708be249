/*
 * Builds a validated quiz module and compares quizzes by their localized question and answers.
 */
#include "constructorquizmodulemodel.h"

namespace velko {

ConstructorQuizModuleModel::ConstructorQuizModuleModel(
    QList<Localization<LocFieldsQuizModuleModel>> locFields)
    : m_locFields(std::move(locFields))
{ }

bool ConstructorQuizModuleModel::equals(const ConstructorModuleModel &other) const
{
    // Any module that is not a quiz casts to null, so equals is false.
    const auto *same = dynamic_cast<const ConstructorQuizModuleModel *>(&other);
    return same && *this == *same;
}

bool ConstructorQuizModuleModel::operator==(const ConstructorQuizModuleModel &other) const
{
    return m_locFields == other.m_locFields;
}

} // namespace velko
