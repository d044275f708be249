#pragma once

#include <QObject>

#include <chrono>
#include <functional>

namespace velko {

// Playback positions that keep their latest value and hand it to every new listener at once.
class PositionStream : public QObject
{
    Q_OBJECT

public:
    explicit PositionStream(QObject *parent = nullptr);

    std::chrono::milliseconds latest() const { return m_latest; }
    void add(std::chrono::milliseconds position);
    // Calls the listener with the latest value now and with every later one while the context
    // lives.
    void listen(QObject *context, std::function<void(std::chrono::milliseconds)> listener);

signals:
    void positionAdded(qint64 positionMs);

private:
    std::chrono::milliseconds m_latest{0};
};

} // namespace velko
