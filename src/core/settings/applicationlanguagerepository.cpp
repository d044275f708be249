/*
 * Stores the interface language in the settings box under kLanguageKey as its tag text.
 */
#include "applicationlanguagerepository.h"

#include "settingsbox.h"
#include "core/utils/contentlanguages.h"

namespace velko {

ApplicationLanguageRepository::ApplicationLanguageRepository(SettingsBox &box)
    : m_box(box)
{ }

std::optional<AppLocale> ApplicationLanguageRepository::getSelectedApplicationLanguage() const
{
    // A key that was never stored gives none; a stored tag is handed to parseLocaleFromTag as it
    // is.
    const auto tag = m_box.get(kLanguageKey);
    if (!tag)
        return std::nullopt;
    return parseLocaleFromTag(*tag);
}

void ApplicationLanguageRepository::setSelectedApplicationLanguge(const AppLocale &language)
{
    m_box.put(kLanguageKey, language.tag());
}

} // namespace velko
