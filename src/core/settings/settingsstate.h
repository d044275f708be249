#pragma once

#include "core/utils/applocale.h"

#include <QMetaType>
#include <QString>

#include <optional>

namespace velko {

// The settings as the rest of the program sees them.
class SettingsState
{
public:
    SettingsState() = default;
    SettingsState(AppLocale language, std::optional<QString> assetsDirectory)
        : m_language(std::move(language))
        , m_assetsDirectory(std::move(assetsDirectory))
    { }

    const AppLocale &language() const { return m_language; }
    const std::optional<QString> &assetsDirectory() const { return m_assetsDirectory; }

    // An omitted field keeps its value; a field cannot be set back to empty.
    SettingsState copyWith(std::optional<AppLocale> language = std::nullopt,
        std::optional<QString> assetsDirectory = std::nullopt) const
    {
        return SettingsState(
            language.value_or(m_language), assetsDirectory ? assetsDirectory : m_assetsDirectory);
    }

    bool operator==(const SettingsState &other) const = default;

private:
    AppLocale m_language;
    std::optional<QString> m_assetsDirectory;
};

} // namespace velko

Q_DECLARE_METATYPE(velko::SettingsState)
