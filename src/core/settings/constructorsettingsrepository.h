#pragma once

#include <QString>

#include <optional>

namespace velko {

class SettingsBox;

// The project folder as stored in the settings box. Every operation on the project folder asks
// for it at the moment it runs.
class ConstructorSettingsRepository
{
public:
    static inline const QString kAssetDirectoryKey = QStringLiteral("ASSET_DIRECTORY");

    explicit ConstructorSettingsRepository(SettingsBox &box);

    std::optional<QString> getAssetDirectory() const;
    void setAssetDirectory(const QString &directory);

private:
    SettingsBox &m_box;
};

} // namespace velko
