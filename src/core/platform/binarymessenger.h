#pragma once

#include <QByteArray>
#include <QString>

namespace velko {

// A named-channel link between the UI library and the native services of the host. Messages
// are byte arrays, copied across; the receiver owns what it gets.
class BinaryMessenger
{
public:
    virtual ~BinaryMessenger() = default;
    // Sends a message on a channel and returns the reply (empty when nobody listens).
    virtual QByteArray send(const QString &channel, const QByteArray &message) = 0;
};

} // namespace velko
