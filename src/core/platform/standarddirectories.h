#pragma once

#include <QString>

namespace velko {

class BinaryMessenger;

// Client side of the standard-directories service of the host.
class StandardDirectories
{
public:
    static inline const QString kChannel = QStringLiteral("velko/standard_directories");
    static inline const QString kApplicationSupport
        = QStringLiteral("getApplicationSupportDirectory");

    explicit StandardDirectories(BinaryMessenger &messenger);

    // The application's standard data location; empty when the service does not answer.
    QString applicationSupportDirectory() const;

private:
    BinaryMessenger &m_messenger;
};

} // namespace velko
