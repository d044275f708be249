#pragma once

#include <QString>

#include <stdexcept>

namespace velko {

// The settings box cannot be kept in its data folder: the folder and the system's reason.
class SettingsBoxError : public std::runtime_error
{
public:
    SettingsBoxError(QString location, QString reason);

    const QString &location() const { return m_location; }
    const QString &reason() const { return m_reason; }

private:
    QString m_location;
    QString m_reason;
};

} // namespace velko
