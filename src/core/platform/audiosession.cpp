/*
 * Sends one configure message on the audio session channel and reads the host's ok answer. The
 * message is a CBOR map with the method name and a map of string settings, picked by the voice
 * flag.
 */
#include "audiosession.h"

#include "binarymessenger.h"

#include <QCborMap>
#include <QCborValue>

namespace velko {

AudioSession::AudioSession(BinaryMessenger &messenger)
    : m_messenger(messenger)
{ }

bool AudioSession::configure(bool voiceCommunication)
{
    QCborMap configuration;
    const auto put = [&configuration](const char *key, const char *value) {
        configuration.insert(QString::fromLatin1(key), QString::fromLatin1(value));
    };
    if (voiceCommunication) {
        put("category", "playAndRecord");
        put("mode", "voiceChat");
        put("contentType", "speech");
        put("usage", "voiceCommunication");
    } else {
        put("category", "playback");
        put("mode", "default");
        put("contentType", "music");
        put("usage", "media");
    }
    // Both profiles ask for audio focus.
    put("focus", "gain");
    QCborMap request;
    request.insert(QStringLiteral("method"), QStringLiteral("configure"));
    request.insert(QStringLiteral("configuration"), configuration);
    const QByteArray reply = m_messenger.send(kChannel, request.toCborValue().toCbor());
    // An empty reply, as when no handler listens, has no ok field and gives false.
    return QCborValue::fromCbor(reply).toMap().value(QStringLiteral("ok")).toBool();
}

} // namespace velko
