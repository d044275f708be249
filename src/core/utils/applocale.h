#pragma once

#include <QString>

#include <optional>

namespace velko {

// A locale as the settings keep it: a language code and, rarely, a country code. QLocale cannot
// stand for a language alone (it always resolves a territory), hence this small value.
class AppLocale
{
public:
    AppLocale() = default;
    explicit AppLocale(QString languageCode, std::optional<QString> countryCode = std::nullopt)
        : m_languageCode(std::move(languageCode))
        , m_countryCode(std::move(countryCode))
    { }

    const QString &languageCode() const { return m_languageCode; }
    const std::optional<QString> &countryCode() const { return m_countryCode; }

    // "en", or "en_US" with a country.
    QString name() const
    {
        return m_countryCode ? m_languageCode + QLatin1Char('_') + *m_countryCode : m_languageCode;
    }
    // "en", or "en-US" with a country.
    QString tag() const
    {
        return m_countryCode ? m_languageCode + QLatin1Char('-') + *m_countryCode : m_languageCode;
    }

    bool operator==(const AppLocale &other) const = default;

private:
    QString m_languageCode = QStringLiteral("en");
    std::optional<QString> m_countryCode;
};

} // namespace velko
