/*
 * Answers two CBOR requests on the audio session channel. "configure" stores the configuration
 * only for a known category, and "configuration" returns what is stored. Any other method gets an
 * empty map.
 */
#include "audiosessionplugin.h"

#include "core/platform/audiosession.h"

#include <QCborValue>

#include <memory>

void AudioSessionPlugin::registerWith(velko::PluginRegistry::Registrar registrar)
{
    auto plugin = std::make_shared<AudioSessionPlugin>();
    registrar.setMessageHandler(velko::AudioSession::kChannel,
        [plugin](const QByteArray &message) { return plugin->handle(message); });
}

QByteArray AudioSessionPlugin::handle(const QByteArray &message)
{
    const QCborMap request = QCborValue::fromCbor(message).toMap();
    const QString method = request.value(QStringLiteral("method")).toString();
    QCborMap reply;
    if (method == QStringLiteral("configure")) {
        const QCborMap configuration = request.value(QStringLiteral("configuration")).toMap();
        const QString category = configuration.value(QStringLiteral("category")).toString();
        // Only the two configurations the player asks for are known.
        const bool known
            = category == QStringLiteral("playback") || category == QStringLiteral("playAndRecord");
        // A rejected category such as "ambient" leaves the earlier configuration in place, and the
        // reply's ok is false. Before any configuration is accepted, the stored map is empty.
        if (known)
            m_configuration = configuration;
        reply.insert(QStringLiteral("ok"), known);
    } else if (method == QStringLiteral("configuration")) {
        reply.insert(QStringLiteral("result"), m_configuration);
    }
    return reply.toCborValue().toCbor();
}
