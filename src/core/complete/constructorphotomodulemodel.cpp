/*
 * Builds a validated photo module and compares photo modules by picture path and localized
 * captions.
 */
#include "constructorphotomodulemodel.h"

namespace velko {

ConstructorPhotoModuleModel::ConstructorPhotoModuleModel(
    QString imagePath, QList<Localization<LocFieldsPhotoModuleModel>> locFields)
    : m_imagePath(std::move(imagePath))
    , m_locFields(std::move(locFields))
{ }

bool ConstructorPhotoModuleModel::equals(const ConstructorModuleModel &other) const
{
    // A module of another kind casts to null, so equals returns false without reading its fields.
    const auto *same = dynamic_cast<const ConstructorPhotoModuleModel *>(&other);
    return same && *this == *same;
}

bool ConstructorPhotoModuleModel::operator==(const ConstructorPhotoModuleModel &other) const
{
    return m_imagePath == other.m_imagePath && m_locFields == other.m_locFields;
}

} // namespace velko
