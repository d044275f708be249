#include "applicationlanguagerepository.h"

#include "settingsbox.h"
#include "utils/contentlanguages.h"

namespace velko {

ApplicationLanguageRepository::ApplicationLanguageRepository(SettingsBox &box)
    : m_box(box)
{
}

std::optional<QLocale> ApplicationLanguageRepository::getSelectedApplicationLanguage() const
{
    const auto tag = m_box.get(kLanguageKey);
    if (!tag)
        return std::nullopt;
    return parseLocaleFromTag(*tag);
}

void ApplicationLanguageRepository::setSelectedApplicationLanguge(const QLocale &language)
{
    QString tag = QLocale::languageToCode(language.language());
    if (language.territory() != QLocale::AnyTerritory)
        tag += QLatin1Char('-') + QLocale::territoryToCode(language.territory());
    m_box.put(kLanguageKey, tag);
}

} // namespace velko
