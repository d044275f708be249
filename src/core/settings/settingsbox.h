#pragma once

#include <QSettings>
#include <QString>

#include <memory>
#include <optional>

namespace velko {

// The persistent box of text settings. Backed by an INI file that QSettings replaces atomically,
// so a crash never leaves it half-written.
class SettingsBox
{
public:
    static constexpr const char *kName = "VelkoConstructorBox";

    // Opens (creating when needed) the box named kName inside the data folder.
    explicit SettingsBox(const QString &dataDirectory);

    std::optional<QString> get(const QString &key) const;
    void put(const QString &key, const QString &value);
    bool contains(const QString &key) const;
    QString filePath() const;

private:
    std::unique_ptr<QSettings> m_settings;
};

} // namespace velko
