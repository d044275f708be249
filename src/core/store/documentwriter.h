#pragma once

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWaitCondition>

#include <functional>
#include <memory>
#include <optional>

class QThread;

namespace velko {

// Writes project documents on a worker thread so that a save never waits for the disk.
//
// Every write replaces the whole file atomically (a temporary file renamed over it), so the file
// always holds either the previous or the new document, even when the program is killed midway.
// Writes of one file complete in the order started; a write still waiting when a newer one of the
// same file arrives is dropped, since the newer content replaces it anyway.
//
// Before replacing an existing file that is not a valid document of its kind, the writer copies it
// beside itself ("routes.json.unreadable-20261216-081500.json") and keeps the copy, so an author's
// document is never lost to a save started from a failed read.
class DocumentWriter : public QObject
{
    Q_OBJECT

public:
    // Why existing content is not a valid document (naming the file), or none when it is.
    using ContentCheck = std::function<std::optional<QString>(const QByteArray &content)>;

    explicit DocumentWriter(QObject *parent = nullptr);
    // Finishes every pending write first.
    ~DocumentWriter() override;

    // Queues the write and returns at once. The check runs on the worker thread.
    void write(const QString &path, const QByteArray &content, ContentCheck check = {});

    // The content of the latest write of the path that has not finished yet, so that reads see a
    // save before it reaches the disk.
    std::optional<QByteArray> pendingContent(const QString &path) const;

    // Blocks until every write started so far has finished or failed. The application calls it
    // before it exits.
    void waitForPendingWrites();

signals:
    // A write did not happen; the file keeps its previous content.
    void writeFailed(const QString &path, const QString &message);
    // The existing file was not a valid document; it was kept as backupPath before being replaced.
    void unreadableFileKept(const QString &path, const QString &backupPath, const QString &reason);

private:
    struct Pending
    {
        QByteArray content;
        ContentCheck check;
        quint64 generation = 0;
        bool queued = false;
    };
    struct FileStamp
    {
        qint64 size = -1;
        qint64 modified = 0;
        bool operator==(const FileStamp &other) const = default;
    };

    void run();
    void writeFile(const QString &path, const QByteArray &content, const ContentCheck &check);
    bool keepUnreadable(const QString &path, const ContentCheck &check);
    static FileStamp stampOf(const QString &path);

    mutable QMutex m_mutex;
    QWaitCondition m_workAvailable;
    QWaitCondition m_allWritten;
    QHash<QString, Pending> m_pending;
    QStringList m_queue;
    quint64 m_generation = 0;
    bool m_stopping = false;
    std::unique_ptr<QThread> m_thread;

    // Worker thread only: the file as this writer last left it, to skip checking its own output.
    QHash<QString, FileStamp> m_written;
};

} // namespace velko
