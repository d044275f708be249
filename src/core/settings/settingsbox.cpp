#include "settingsbox.h"

#include <QDir>

namespace velko {

SettingsBox::SettingsBox(const QString &dataDirectory)
{
    QDir().mkpath(dataDirectory);
    m_settings = std::make_unique<QSettings>(
        QDir(dataDirectory).filePath(QLatin1String(kName) + QStringLiteral(".ini")),
        QSettings::IniFormat);
}

std::optional<QString> SettingsBox::get(const QString &key) const
{
    const QVariant value = m_settings->value(key);
    if (!value.isValid())
        return std::nullopt;
    return value.toString();
}

void SettingsBox::put(const QString &key, const QString &value)
{
    m_settings->setValue(key, value);
    // Written now rather than at exit, so a crash later keeps the choice.
    m_settings->sync();
}

bool SettingsBox::contains(const QString &key) const
{
    return m_settings->contains(key);
}

QString SettingsBox::filePath() const
{
    return m_settings->fileName();
}

} // namespace velko
