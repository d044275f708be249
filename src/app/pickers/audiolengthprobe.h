#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>

class QMediaPlayer;

namespace velko {

// Finds how long an audio file plays, without blocking the window: the media framework opens the
// file on its own threads and answers later through measured() or failed(). A file that has not
// answered within kTimeout counts as unreadable. Lengths already found are remembered for the
// run, by path, time and size, so reopening a form asks nothing again.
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

signals:
    void measured(const QString &path, std::chrono::milliseconds length);
    void failed(const QString &path);

private:
    void finish(bool readable);
    QMediaPlayer *player();
    void dropPlayer();

    QMediaPlayer *m_player = nullptr;
    QTimer m_timeout;
    QString m_path;
    QString m_key;
};

} // namespace velko
