/*
 * Holds the latest playback position and signals each new one. listen gives a listener the current
 * value at once, then every later value.
 */
#include "positionstream.h"

namespace velko {

PositionStream::PositionStream(QObject *parent)
    : QObject(parent)
{ }

void PositionStream::add(std::chrono::milliseconds position)
{
    m_latest = position;
    emit positionAdded(position.count());
}

void PositionStream::listen(
    QObject *context, std::function<void(std::chrono::milliseconds)> listener)
{
    // The immediate call lets a new listener show the position without waiting for the next
    // sample. The connection ends when the context object is destroyed.
    listener(m_latest);
    connect(this, &PositionStream::positionAdded, context,
        [listener](qint64 ms) { listener(std::chrono::milliseconds(ms)); });
}

} // namespace velko
