/*
 * Registers a stateless handler that answers the application-support request with Qt's writable
 * application-data folder. Any other method gets an empty CBOR map.
 */
#include "standarddirectoriesplugin.h"

#include "core/platform/standarddirectories.h"

#include <QCborMap>
#include <QCborValue>
#include <QStandardPaths>

void StandardDirectoriesPlugin::registerWith(velko::PluginRegistry::Registrar registrar)
{
    registrar.setMessageHandler(
        velko::StandardDirectories::kChannel, [](const QByteArray &message) {
            const QCborMap request = QCborValue::fromCbor(message).toMap();
            QCborMap reply;
            if (request.value(QStringLiteral("method")).toString()
                == velko::StandardDirectories::kApplicationSupport)
                reply.insert(QStringLiteral("result"),
                    QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
            return reply.toCborValue().toCbor();
        });
}
