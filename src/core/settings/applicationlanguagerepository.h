#pragma once

#include "core/utils/applocale.h"

#include <optional>

namespace velko {

class SettingsBox;

// The interface language as stored in the settings box.
class ApplicationLanguageRepository
{
public:
    static inline const QString kLanguageKey = QStringLiteral("LANGUAGE");

    explicit ApplicationLanguageRepository(SettingsBox &box);

    std::optional<AppLocale> getSelectedApplicationLanguage() const;
    void setSelectedApplicationLanguge(const AppLocale &language);

private:
    SettingsBox &m_box;
};

} // namespace velko
