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

// Writes project documents on a worker thread so that a save never waits for the disk, nor for
// turning a large list into JSON: the caller hands over the (immutable, implicitly shared) list
// and the worker makes the text.
//
// Every write replaces the whole file atomically (a temporary file renamed over it), so the file
// always holds either the previous or the new document, even when the program is killed midway.
// Writes of one file complete in the order started; a write still waiting when a newer one of the
// same file arrives is dropped, since the newer content replaces it anyway.
//
// Before replacing an existing file the writer keeps it beside itself when it would be lost:
// - a file that is not a valid document of its kind: "routes.json.unreadable-20261216-081500.json";
// - a file that another program changed since an editor loaded it, or since this writer last
//   wrote it: "routes.json.changed-20261216-081500.json".
// The texts folder is created when missing, never the project folder above it: a folder that was
// removed or unmounted must not come back empty in its place.
//
// Documents that must agree (an exhibit list and the excursions whose steps name its exhibits)
// are written together (writeTogether) through a DocumentTransaction: a crash leaves all of them
// old or all new. Every write and every store read first completes a transaction a crash
// interrupted in the folder.
class DocumentWriter : public QObject
{
    Q_OBJECT

public:
    // Why existing content is not a valid document (naming the file), or none when it is.
    using ContentCheck = std::function<std::optional<QString>(const QByteArray &content)>;
    // Makes the document's text. Runs on the worker thread, or on the first reader that needs the
    // text before the worker got to it; it must only read values nobody changes.
    using ContentMaker = std::function<QByteArray()>;

    explicit DocumentWriter(QObject *parent = nullptr);
    // Finishes every pending write first.
    ~DocumentWriter() override;

    // Queues the write and returns at once. The check runs on the worker thread.
    void write(const QString &path, const QByteArray &content, ContentCheck check = {});
    void write(const QString &path, ContentMaker content, ContentCheck check = {});

    // One document of a write of several together.
    struct Part
    {
        QString path;
        ContentMaker content;
        ContentCheck check;
    };
    // Queues the documents (all in one folder) to be written together: after a crash the folder
    // holds either all of them as before or all of them as given. A later write of one of them
    // that arrives before the worker gets to them joins them.
    void writeTogether(const QList<Part> &parts);

    // Completes a write of several documents together that a crash interrupted in the folder
    // (the texts folder); the reason it could not, naming the file, or none.
    std::optional<QString> finishInterruptedWrites(const QString &folder);

    // The content of the latest write of the path that has not finished yet, so that reads see a
    // save before it reaches the disk.
    std::optional<QByteArray> pendingContent(const QString &path) const;

    // An editor's working copy of the path now rests on this content of the file (none: there was
    // no file). A later write keeps the file aside first when it no longer holds that content.
    void setBasis(const QString &path, const std::optional<QByteArray> &loaded);

    // Blocks until every write started so far has finished or failed. The application calls it
    // before it exits.
    void waitForPendingWrites();

signals:
    // The write of the path ended: written, or not (with one of the reports below, or as part
    // of documents written together that were not). Reported once for each path of a write of
    // several together; a write dropped for a newer one of the same path reports nothing, the
    // newer one does.
    void writeFinished(const QString &path, bool written);
    // A write did not happen; the file keeps its previous content. A document larger than the
    // readers take (documentjson::maxDocumentBytes) is never written: its message names its size
    // and the bound.
    void writeFailed(const QString &path, const QString &message);
    // The write did not happen because the project folder (the one holding the texts folder) no
    // longer exists: removed, renamed or on a volume that is gone.
    void projectFolderMissing(const QString &path, const QString &projectFolder);
    // The existing file was not a valid document; it was kept as backupPath before being replaced.
    void unreadableFileKept(const QString &path, const QString &backupPath, const QString &reason);
    // Another program had changed the file since it was loaded or last written here; that version
    // was kept as backupPath before being replaced.
    void changedFileKept(const QString &path, const QString &backupPath);

private:
    // What a file held: its size and a hash of its bytes, or that there was no file.
    struct Version
    {
        bool exists = false;
        qint64 size = 0;
        size_t hash = 0;
        bool operator==(const Version &other) const = default;
        static Version of(const QByteArray &content);
    };
    // The text of a write, made once by whoever needs it first.
    class Content;
    struct Pending
    {
        std::shared_ptr<Content> content;
        ContentCheck check;
        quint64 generation = 0;
        bool queued = false;
        // The paths written together with this one, when it is part of such a write.
        std::shared_ptr<const QStringList> together;
    };
    // A pending write the worker took.
    struct Taken
    {
        QString path;
        std::shared_ptr<Content> content;
        ContentCheck check;
        quint64 generation = 0;
    };

    void enqueue(const QString &path, std::shared_ptr<Content> content, ContentCheck check,
        std::shared_ptr<const QStringList> together = {});
    // As enqueue, with m_mutex held by the caller.
    void enqueueLocked(const QString &path, std::shared_ptr<Content> content, ContentCheck check,
        std::shared_ptr<const QStringList> together);
    void run();
    // Reports a document larger than the readers take (writeFailed, naming its size and the
    // bound) and answers true: it must not be written.
    bool refuseIfTooLarge(const QString &path, const QByteArray &bytes);
    // Checks that the folder can take the file and finishes an interrupted transaction there.
    bool prepareFolder(const QString &path);
    // True once the documents are written.
    bool writeFile(const QString &path, Content &content, const ContentCheck &check);
    bool writeFiles(const QList<Taken> &taken);
    void noteWritten(const QString &path, const QByteArray &bytes);
    bool keepAsideIfNeeded(const QString &path, const ContentCheck &check);
    bool keepCopy(
        const QString &path, const QByteArray &bytes, const QString &kind, QString &backup);
    bool moveAside(const QString &path, const QString &kind, QString &backup);
    static QString backupName(const QString &path, const QString &kind);

    mutable QMutex m_mutex;
    // Held while a transaction's files change on disk, so a read never completes one the worker
    // is making.
    QMutex m_transactionMutex;
    QWaitCondition m_workAvailable;
    QWaitCondition m_allWritten;
    QHash<QString, Pending> m_pending;
    QStringList m_queue;
    quint64 m_generation = 0;
    bool m_stopping = false;
    // What the program's copy of each path rests on: set by editors' loads and by every write.
    QHash<QString, Version> m_basis;
    std::unique_ptr<QThread> m_thread;

    // Worker thread only: the file as this writer last left it, to skip checking its own output.
    QHash<QString, Version> m_written;
};

} // namespace velko
