/*
 * Reads and writes the project folder under kAssetDirectoryKey in the settings box; the read gives
 * none until a folder has been stored.
 */
#include "constructorsettingsrepository.h"

#include "settingsbox.h"

namespace velko {

ConstructorSettingsRepository::ConstructorSettingsRepository(SettingsBox &box)
    : m_box(box)
{ }

std::optional<QString> ConstructorSettingsRepository::getAssetDirectory() const
{
    return m_box.get(kAssetDirectoryKey);
}

void ConstructorSettingsRepository::setAssetDirectory(const QString &directory)
{
    m_box.put(kAssetDirectoryKey, directory);
}

} // namespace velko
