/*
 * Answers every message with a CBOR map: the standard-directories channel gets a "result" holding
 * the scratch data folder, and any other channel gets an empty map.
 */
#include "screenshotmessenger.h"

#include "core/platform/standarddirectories.h"

#include <QCborMap>
#include <QCborValue>

ScreenshotMessenger::ScreenshotMessenger(QString dataDirectory)
    : m_dataDirectory(std::move(dataDirectory))
{ }

QByteArray ScreenshotMessenger::send(const QString &channel, const QByteArray &)
{
    QCborMap reply;
    if (channel == velko::StandardDirectories::kChannel)
        reply.insert(QStringLiteral("result"), m_dataDirectory);
    return reply.toCborValue().toCbor();
}
