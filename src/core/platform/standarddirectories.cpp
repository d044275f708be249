/*
 * Asks the host for the application support path over the standard-directories channel. It sends a
 * CBOR map holding the method name and reads the result string.
 */
#include "standarddirectories.h"

#include "binarymessenger.h"

#include <QCborMap>
#include <QCborValue>

namespace velko {

StandardDirectories::StandardDirectories(BinaryMessenger &messenger)
    : m_messenger(messenger)
{ }

QString StandardDirectories::applicationSupportDirectory() const
{
    QCborMap request;
    request.insert(QStringLiteral("method"), kApplicationSupport);
    const QByteArray reply = m_messenger.send(kChannel, request.toCborValue().toCbor());
    // A missing result or an empty reply gives an empty string.
    return QCborValue::fromCbor(reply).toMap().value(QStringLiteral("result")).toString();
}

} // namespace velko
