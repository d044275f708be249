/*
 * Queues whole-document writes and carries them out on one worker thread started by the
 * constructor. Callers put entries into m_pending under m_mutex, keyed by path, and append the
 * path to m_queue. run() takes the next path along with any group it was queued with, unlocks,
 * writes, emits writeFinished, then relocks and erases only the entries whose generation did not
 * change. A single document goes through QSaveFile; a group goes through DocumentTransaction under
 * m_transactionMutex, which finishInterruptedWrites also takes. Before an existing file is
 * replaced, keepAsideIfNeeded compares it with the basis recorded by setBasis and noteWritten, and
 * with the check.
 */
#include "documentwriter.h"

#include "documentfiles.h"
#include "documenttransaction.h"
#include "core/documents/documentjson.h"
#include "core/l10n/s.h"
#include "core/utils/logfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>
#include <QSaveFile>
#include <QThread>

#include <mutex>

namespace velko {

// Holds either ready bytes or a maker. It is shared through shared_ptr by the pending entry, the
// worker's Taken and pendingContent callers, so whichever of them calls bytes() first makes the
// text.
class DocumentWriter::Content
{
public:
    explicit Content(QByteArray bytes)
        : m_bytes(std::move(bytes))
    { }
    explicit Content(ContentMaker maker)
        : m_maker(std::move(maker))
    { }

    // Made on first use; a second thread asking meanwhile waits for the same text.
    const QByteArray &bytes()
    {
        // call_once makes every other first caller wait until the maker returns; later calls
        // return the stored bytes without locking. If the maker throws, the flag stays unset and
        // the next caller runs it again.
        std::call_once(m_once, [this] {
            if (m_maker) {
                m_bytes = m_maker();
                // Dropping the maker releases what it captured, such as the list a repository's
                // savePart copied into it, once the text exists.
                m_maker = nullptr;
            }
        });
        return m_bytes;
    }

private:
    std::once_flag m_once;
    ContentMaker m_maker;
    QByteArray m_bytes;
};

// exists is true even for an empty file. That is how a zero-byte file differs from Version{}, the
// value for no file, which has the same size 0.
DocumentWriter::Version DocumentWriter::Version::of(const QByteArray &content)
{
    // Compared only within this run, so the hash needs no fixed algorithm: only a good spread.
    return {true, content.size(), qHashBits(content.constData(), size_t(content.size()))};
}

DocumentWriter::DocumentWriter(QObject *parent)
    : QObject(parent)
{
    // Every failure goes to the log from the thread that meets it; the author sees it too.
    connect(this, &DocumentWriter::writeFailed, [](const QString &path, const QString &reason) {
        LogFile::error(QStringLiteral("documents"),
            QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(path), reason));
    });
    connect(this, &DocumentWriter::unreadableFileKept,
        [](const QString &path, const QString &backup, const QString &reason) {
            LogFile::warning(QStringLiteral("documents"),
                QStringLiteral("%1 could not be read (%2); kept as %3")
                    .arg(QDir::toNativeSeparators(path), reason, QDir::toNativeSeparators(backup)));
        });
    connect(this, &DocumentWriter::changedFileKept, [](const QString &path, const QString &backup) {
        LogFile::warning(QStringLiteral("documents"),
            QStringLiteral("%1 was changed by another program; its version kept as %2")
                .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(backup)));
    });
    connect(this, &DocumentWriter::projectFolderMissing,
        [](const QString &path, const QString &folder) {
            LogFile::error(QStringLiteral("documents"),
                QStringLiteral("cannot write %1: the project folder %2 is missing")
                    .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(folder)));
        });
    // The thread starts last, after the connections, so nothing the worker emits can arrive before
    // the logging handlers are in place.
    m_thread.reset(QThread::create([this] { run(); }));
    m_thread->setObjectName(QStringLiteral("DocumentWriter"));
    m_thread->start();
}

// run() only returns once the queue is empty and m_stopping is set, so wait() returns after every
// queued write has been attempted.
DocumentWriter::~DocumentWriter()
{
    {
        QMutexLocker lock(&m_mutex);
        m_stopping = true;
        m_workAvailable.wakeAll();
    }
    m_thread->wait();
}

void DocumentWriter::write(const QString &path, const QByteArray &content, ContentCheck check)
{
    enqueue(path, std::make_shared<Content>(content), std::move(check));
}

void DocumentWriter::write(const QString &path, ContentMaker content, ContentCheck check)
{
    // The maker is not called here; the worker or the first pendingContent reader makes the text.
    enqueue(path, std::make_shared<Content>(std::move(content)), std::move(check));
}

void DocumentWriter::writeTogether(const QList<Part> &parts)
{
    QStringList paths;
    for (const Part &part : parts)
        paths << part.path;
    // Every part's pending entry points to this one list. That list is how run() finds the group
    // again when it takes any one of its paths.
    const auto together = std::make_shared<const QStringList>(paths);
    // Under one lock, so that the worker never takes some of them before the others arrive and
    // writes them apart.
    QMutexLocker lock(&m_mutex);
    for (const Part &part : parts)
        enqueueLocked(part.path, std::make_shared<Content>(part.content), part.check, together);
}

std::optional<QString> DocumentWriter::finishInterruptedWrites(const QString &folder)
{
    // A file-existence check taken without m_transactionMutex, so reads of a folder without a
    // journal never wait for the worker's transaction. If the journal vanishes before the lock is
    // taken, recover finds no file and reports none.
    if (!DocumentTransaction::needsRecovery(folder))
        return std::nullopt;
    QMutexLocker lock(&m_transactionMutex);
    return DocumentTransaction::recover(folder);
}

void DocumentWriter::enqueue(const QString &path, std::shared_ptr<Content> content,
    ContentCheck check, std::shared_ptr<const QStringList> together)
{
    QMutexLocker lock(&m_mutex);
    enqueueLocked(path, std::move(content), std::move(check), std::move(together));
}

void DocumentWriter::enqueueLocked(const QString &path, std::shared_ptr<Content> content,
    ContentCheck check, std::shared_ptr<const QStringList> together)
{
    // For a path already waiting, or being written right now, the entry's content is replaced,
    // which drops the older waiting write. Example: a write arrives as generation 5 while the
    // worker writes generation 4; afterwards run sees 5 ≠ 4 and keeps the entry.
    Pending &pending = m_pending[path];
    pending.content = std::move(content);
    pending.check = std::move(check);
    pending.generation = ++m_generation;
    // A newer content of a document still waiting to be written with others goes with them.
    if (together)
        pending.together = std::move(together);
    // queued keeps a path from appearing twice in m_queue. run clears it on taking the path, so a
    // write arriving during the disk work queues the path again.
    if (!pending.queued) {
        pending.queued = true;
        m_queue.append(path);
        m_workAvailable.wakeOne();
    }
}

// An entry stays in m_pending until its write has ended, so reads made during the disk write still
// see the new content.
std::optional<QByteArray> DocumentWriter::pendingContent(const QString &path) const
{
    std::shared_ptr<Content> content;
    {
        QMutexLocker lock(&m_mutex);
        const auto found = m_pending.constFind(path);
        if (found == m_pending.cend())
            return std::nullopt;
        content = found->content;
    }
    // Outside the lock: making the text may take a while and the worker needs the lock meanwhile.
    return content->bytes();
}

void DocumentWriter::setBasis(const QString &path, const std::optional<QByteArray> &loaded)
{
    // A load that found no file records Version{}, so a file that appears later counts as changed.
    const Version version = loaded ? Version::of(*loaded) : Version{};
    QMutexLocker lock(&m_mutex);
    m_basis.insert(path, version);
}

void DocumentWriter::waitForPendingWrites()
{
    QMutexLocker lock(&m_mutex);
    // run wakes m_allWritten whenever m_pending empties. Failed writes are erased too, so this
    // also returns after failures.
    while (!m_pending.isEmpty())
        m_allWritten.wait(&m_mutex);
}

void DocumentWriter::run()
{
    QMutexLocker lock(&m_mutex);
    for (;;) {
        while (m_queue.isEmpty() && !m_stopping)
            m_workAvailable.wait(&m_mutex);
        // This point is reached with an empty queue only while stopping, so the worker exits only
        // after draining the queue.
        if (m_queue.isEmpty())
            return;

        const QString path = m_queue.takeFirst();
        QStringList paths{path};
        // A queued path always has an entry, because enqueueLocked creates it before appending.
        // Group members still pending are taken along and removed from the queue; those already
        // written and erased are left out.
        if (const auto together = m_pending[path].together) {
            for (const QString &other : *together) {
                if (other != path && m_pending.contains(other)) {
                    paths << other;
                    m_queue.removeAll(other);
                }
            }
        }
        QList<Taken> taken;
        for (const QString &each : paths) {
            Pending &pending = m_pending[each];
            pending.queued = false;
            // Taken keeps the Content pointer and generation as they are now, so a newer write
            // that replaces the entry during the disk work does not change what is written.
            taken << Taken{each, pending.content, pending.check, pending.generation};
        }

        // The lock is released for the disk work and for writeFinished, so callers can enqueue and
        // read pendingContent meanwhile. A directly connected slot can also call write without
        // deadlocking.
        lock.unlock();
        // A group whose other members were already written is down to one path and is written
        // alone, without a transaction.
        const bool written = taken.size() == 1
            ? writeFile(path, *taken.first().content, taken.first().check)
            : writeFiles(taken);
        for (const Taken &each : taken)
            emit writeFinished(each.path, written);
        lock.relock();

        // A newer write of the same path that arrived meanwhile stays pending (and queued).
        for (const Taken &each : taken) {
            const auto written = m_pending.find(each.path);
            // Erased only when no newer write replaced the entry during the write.
            if (written != m_pending.end() && written->generation == each.generation)
                m_pending.erase(written);
        }
        if (m_pending.isEmpty())
            m_allWritten.wakeAll();
    }
}

// The parent of path is the texts folder, and its parent is the project folder:
// /p/texts/routes.json gives /p/texts and /p. Only /p must already exist; mkpath creates /p/texts.
bool DocumentWriter::prepareFolder(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    const QString projectFolder = QFileInfo(folder).absolutePath();
    if (!QFileInfo(projectFolder).isDir()) {
        emit projectFolderMissing(path, projectFolder);
        return false;
    }
    if (!QDir().mkpath(folder)) {
        emit writeFailed(path, QStringLiteral("The folder %1 could not be created.").arg(folder));
        return false;
    }
    // Otherwise the interrupted transaction, completed later, would put its files over this one.
    if (const std::optional<QString> failure = finishInterruptedWrites(folder)) {
        emit writeFailed(path, *failure);
        return false;
    }
    return true;
}

bool DocumentWriter::refuseIfTooLarge(const QString &path, const QByteArray &bytes)
{
    const qint64 bound = documentjson::maxDocumentBytes();
    // A document exactly at the bound is written; one byte more is refused.
    if (bytes.size() <= bound)
        return false;
    emit writeFailed(path,
        S().documentTooLargeToSave(
            documentjson::megabytes(bytes.size()), documentjson::megabytes(bound)));
    return true;
}

bool DocumentWriter::writeFiles(const QList<Taken> &taken)
{
    // A document the readers would refuse stops them all before anything is touched.
    for (const Taken &each : taken) {
        // Calling bytes() makes every text here, before any file of the group is touched.
        if (refuseIfTooLarge(each.path, each.content->bytes()))
            return false;
    }
    if (!prepareFolder(taken.first().path))
        return false;
    // prepareFolder runs before this lock because it takes m_transactionMutex itself through
    // finishInterruptedWrites, and QMutex is not recursive. Holding the lock through commit keeps
    // a reader's recovery from acting on a journal that is still being written.
    QMutexLocker transaction(&m_transactionMutex);
    QList<DocumentTransaction::File> files;
    for (const Taken &each : taken) {
        // One document that cannot be kept aside stops them all: they are written together or
        // not at all.
        if (QFileInfo::exists(each.path) && !keepAsideIfNeeded(each.path, each.check))
            return false;
        files << DocumentTransaction::File{each.path, each.content->bytes()};
    }
    if (const std::optional<QString> failure = DocumentTransaction::commit(files)) {
        emit writeFailed(taken.first().path, *failure);
        return false;
    }
    // Recorded only after the whole commit succeeded; a failed commit leaves the earlier versions
    // in m_written and m_basis.
    for (const DocumentTransaction::File &file : files)
        noteWritten(file.path, file.content);
    return true;
}

// m_written is used only on the worker and needs no lock; m_basis is also written by setBasis from
// other threads. With the basis at the written version, the next write sees a change only if
// another program wrote in between.
void DocumentWriter::noteWritten(const QString &path, const QByteArray &bytes)
{
    const Version written = Version::of(bytes);
    m_written.insert(path, written);
    QMutexLocker lock(&m_mutex);
    m_basis.insert(path, written);
}

bool DocumentWriter::writeFile(const QString &path, Content &content, const ContentCheck &check)
{
    // Made before anything is touched, so that a document the readers would refuse leaves the
    // folder as it was.
    const QByteArray &bytes = content.bytes();
    if (refuseIfTooLarge(path, bytes))
        return false;
    if (!prepareFolder(path))
        return false;
    if (QFileInfo::exists(path) && !keepAsideIfNeeded(path, check))
        return false;

    // QSaveFile writes a temporary file and renames it on commit. If open, write or commit fails,
    // the temporary file is discarded and the target keeps its content.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        emit writeFailed(path, file.errorString());
        return false;
    }
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        emit writeFailed(path, file.errorString());
        return false;
    }
    noteWritten(path, bytes);
    return true;
}

// Answers whether the write may go on. It reads the existing file only when there is a check or a
// basis to compare it with.
bool DocumentWriter::keepAsideIfNeeded(const QString &path, const ContentCheck &check)
{
    std::optional<Version> basis;
    {
        QMutexLocker lock(&m_mutex);
        const auto found = m_basis.constFind(path);
        if (found != m_basis.cend())
            basis = *found;
    }
    if (!check && !basis)
        return true;

    QString backup;
    QFile existing(path);
    if (!existing.open(QIODevice::ReadOnly)) {
        // Neither checked nor copied, so never replaced.
        emit writeFailed(path,
            QStringLiteral("%1 cannot be read: %2")
                .arg(QDir::toNativeSeparators(path), existing.errorString()));
        return false;
    }
    // Larger than any reader takes, so unreadable without reading it, and changed if anyone had
    // loaded it: moved aside whole rather than held in memory to be checked and copied.
    if (existing.size() > documentjson::maxDocumentBytes()) {
        const qint64 size = existing.size();
        existing.close();
        // With a check, the oversized file counts as unreadable. Without one, a basis exists (see
        // the return above), so it counts as changed.
        const QString kind = check ? QStringLiteral("unreadable") : QStringLiteral("changed");
        if (!moveAside(path, kind, backup)) {
            emit writeFailed(path,
                QStringLiteral("Keeping %1 aside as %2 failed, so it was not replaced.")
                    .arg(QDir::toNativeSeparators(path), backup));
            return false;
        }
        if (check) {
            emit unreadableFileKept(path, backup,
                documentfiles::shownName(QFileInfo(path).fileName()) + QStringLiteral(": ")
                    + documentjson::tooLargeReason(size));
        } else {
            emit changedFileKept(path, backup);
        }
        return true;
    }
    const QByteArray bytes = existing.readAll();
    existing.close();
    const Version version = Version::of(bytes);

    // The check is skipped when the file is exactly what this writer last wrote, so repeated saves
    // do not parse their own output again. The default Version{} never equals a version read from
    // a file, whose exists is true.
    if (check && m_written.value(path) != version) {
        if (const std::optional<QString> reason = check(bytes)) {
            if (!keepCopy(path, bytes, QStringLiteral("unreadable"), backup)) {
                emit writeFailed(path,
                    QStringLiteral("%1 Keeping a copy as %2 failed, so it was not replaced.")
                        .arg(*reason, backup));
                return false;
            }
            emit unreadableFileKept(path, backup, *reason);
            return true;
        }
    }

    // Without a basis nobody here has loaded or written the file: no copy it could be lost to.
    if (!basis || *basis == version)
        return true;
    if (!keepCopy(path, bytes, QStringLiteral("changed"), backup)) {
        emit writeFailed(path,
            QStringLiteral("Another program changed the file; keeping its "
                           "version as %1 failed, so it was not replaced.")
                .arg(backup));
        return false;
    }
    emit changedFileKept(path, backup);
    return true;
}

QString DocumentWriter::backupName(const QString &path, const QString &kind)
{
    // For routes.json this gives routes.json.changed-<yyyyMMdd-HHmmss>.json. If that name is taken
    // within the same second, the loop tries -2.json, then -3.json, and so on.
    const QString base = path + u'.' + kind + u'-'
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString backup = base + QStringLiteral(".json");
    for (int n = 2; QFileInfo::exists(backup); ++n)
        backup = base + u'-' + QString::number(n) + QStringLiteral(".json");
    return backup;
}

bool DocumentWriter::keepCopy(
    const QString &path, const QByteArray &bytes, const QString &kind, QString &backup)
{
    backup = backupName(path, kind);
    // The bytes that were checked, not whatever the file holds a moment later.
    QSaveFile copy(backup);
    // The copy is whole or absent: a failed step makes commit false and discards the temporary
    // file.
    return copy.open(QIODevice::WriteOnly) && copy.write(bytes) == bytes.size() && copy.commit();
}

bool DocumentWriter::moveAside(const QString &path, const QString &kind, QString &backup)
{
    backup = backupName(path, kind);
    // The file is moved rather than copied, so afterwards the path no longer exists and the write
    // that follows creates it anew.
    return QFile::rename(path, backup);
}

} // namespace velko
