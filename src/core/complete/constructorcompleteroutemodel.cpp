/*
 * Builds a validated route step and compares routes by picture path and localized directions.
 */
#include "constructorcompleteroutemodel.h"

namespace velko {

ConstructorCompleteRouteModel::ConstructorCompleteRouteModel(
    QString imagePath, QList<Localization<LocFieldRouteModel>> locFields)
    : m_imagePath(std::move(imagePath))
    , m_locFields(std::move(locFields))
{ }

bool ConstructorCompleteRouteModel::equals(const ConstructorExcursionStep &other) const
{
    // A step of another dynamic type, such as an exhibit, casts to null, so equals returns false
    // rather than comparing fields.
    const auto *route = dynamic_cast<const ConstructorCompleteRouteModel *>(&other);
    return route && *this == *route;
}

bool ConstructorCompleteRouteModel::operator==(const ConstructorCompleteRouteModel &other) const
{
    return m_imagePath == other.m_imagePath && m_locFields == other.m_locFields;
}

} // namespace velko
