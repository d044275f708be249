/*
 * Implements the audio player client by encoding each method as a CBOR map and reading the host's
 * CBOR reply. The map holds the method name, the player's id once known, and any arguments. The
 * constructor asks the host to create a player and keeps its id. Without an id, status reports an
 * error and the destructor sends nothing.
 */
#include "audioplayback.h"

#include "binarymessenger.h"

#include <QCborMap>
#include <QCborValue>
#include <QVariant>

namespace velko {

namespace {
// Indexed by Status::Kind, so the list must keep the enum's order: index 2 is ready, index 4 is
// error.
const QStringList kKinds = {QStringLiteral("idle"), QStringLiteral("loading"),
    QStringLiteral("ready"), QStringLiteral("completed"), QStringLiteral("error")};
}

AudioPlayback::AudioPlayback(BinaryMessenger &messenger)
    : m_messenger(messenger)
{
    const QByteArray reply = call(QStringLiteral("create"));
    const QCborValue id = QCborValue::fromCbor(reply).toMap().value(QStringLiteral("id"));
    // An empty reply (nobody listening) or one without an integer id leaves m_id at -1, which
    // isAvailable reads as no service.
    if (id.isInteger())
        m_id = id.toInteger();
}

AudioPlayback::~AudioPlayback()
{
    if (isAvailable())
        call(QStringLiteral("dispose"));
}

QByteArray AudioPlayback::call(
    const QString &method, const QList<std::pair<QString, QVariant>> &args) const
{
    QCborMap request;
    request.insert(QStringLiteral("method"), method);
    // The create request goes out before any id exists, so it carries none.
    if (m_id >= 0)
        request.insert(QStringLiteral("id"), m_id);
    for (const auto &[key, value] : args)
        request.insert(key, QCborValue::fromVariant(value));
    return m_messenger.send(kChannel, request.toCborValue().toCbor());
}

void AudioPlayback::load(const QString &path)
{
    call(QStringLiteral("load"), {{QStringLiteral("path"), path}});
}

AudioPlayback::Status AudioPlayback::status() const
{
    Status status;
    if (!isAvailable()) {
        status.kind = Status::error;
        return status;
    }
    const QCborMap reply = QCborValue::fromCbor(call(QStringLiteral("status"))).toMap();
    // Fields missing from the reply read as 0 or empty text. An unknown or absent status string
    // maps to error through kindOf.
    status.kind = kindOf(reply.value(QStringLiteral("status")).toString());
    status.positionMs = reply.value(QStringLiteral("position")).toInteger();
    status.durationMs = reply.value(QStringLiteral("duration")).toInteger();
    status.errorText = reply.value(QStringLiteral("error")).toString();
    return status;
}

void AudioPlayback::play()
{
    call(QStringLiteral("play"));
}

void AudioPlayback::pause()
{
    call(QStringLiteral("pause"));
}

void AudioPlayback::seek(qint64 positionMs)
{
    call(QStringLiteral("seek"), {{QStringLiteral("position"), positionMs}});
}

bool AudioPlayback::setSpeed(double rate)
{
    const QByteArray reply = call(QStringLiteral("speed"), {{QStringLiteral("rate"), rate}});
    // A missing or non-boolean ok field, as in an empty reply, reads as false.
    return QCborValue::fromCbor(reply).toMap().value(QStringLiteral("ok")).toBool();
}

QString AudioPlayback::kindName(Status::Kind kind)
{
    return kKinds.at(int(kind));
}

AudioPlayback::Status::Kind AudioPlayback::kindOf(const QString &name)
{
    const qsizetype index = kKinds.indexOf(name);
    // An answer the client cannot read is treated as a player that cannot play.
    return index < 0 ? Status::error : Status::Kind(index);
}

} // namespace velko
