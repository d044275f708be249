#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QString>

#include <chrono>
#include <optional>

namespace velko {

// Finds how long an audio file plays without blocking the window: the file is opened by a media
// player on one of the picture cache's reader threads, and the answer comes back through
// measured() or failed(). A file that has not answered within kTimeout counts as unreadable.
// Lengths already found are remembered for the run, by path, time and size, so reopening a form
// asks nothing again.
class AudioLengthProbe : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kTimeout{10000};

    explicit AudioLengthProbe(QObject *parent = nullptr);
    ~AudioLengthProbe() override;

    // Starts measuring the file at the full path; a later call replaces an unanswered one.
    void measure(const QString &path);
    // The path being measured, empty when none.
    QString pending() const { return m_path; }

    // Opens the file with a media player on the calling thread and waits for its length; none
    // when the file cannot be played.
    static std::optional<std::chrono::milliseconds> read(const QString &path);

signals:
    void measured(const QString &path, std::chrono::milliseconds length);
    void failed(const QString &path);

private:
    void answer(const QString &path, std::optional<std::chrono::milliseconds> length);

    QString m_path;
    QFutureWatcher<std::optional<std::chrono::milliseconds>> *m_watcher = nullptr;
};

} // namespace velko
