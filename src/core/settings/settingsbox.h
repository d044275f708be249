#pragma once

#include <QObject>
#include <QSettings>
#include <QString>

#include <memory>
#include <optional>

namespace velko {

// The persistent box of text settings. Backed by an INI file that QSettings replaces atomically,
// so a crash never leaves it half-written.
class SettingsBox : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *kName = "VelkoConstructorBox";

    // Opens (creating when needed) the box named kName inside the data folder. Throws
    // SettingsBoxError when the folder cannot be created or written, so that nothing chosen
    // later is silently forgotten.
    explicit SettingsBox(const QString &dataDirectory, QObject *parent = nullptr);

    std::optional<QString> get(const QString &key) const;
    // Keeps the value for this run and writes the box; a failed write is reported through
    // writeFailed().
    void put(const QString &key, const QString &value);
    bool contains(const QString &key) const;
    QString filePath() const;

    // Why the data folder cannot be created or written, or none when it can.
    static std::optional<QString> folderProblem(const QString &dataDirectory);

signals:
    // The box could not be written; emitted for the first failure of the run only, since every
    // later write goes to the same place.
    void writeFailed(const QString &filePath, const QString &reason);

private:
    QString m_dataDirectory;
    std::unique_ptr<QSettings> m_settings;
    bool m_failureReported = false;
};

} // namespace velko
