#include "documentwriter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>

namespace velko {

DocumentWriter::DocumentWriter(QObject *parent)
    : QObject(parent)
{
    m_thread.reset(QThread::create([this] { run(); }));
    m_thread->setObjectName(QStringLiteral("DocumentWriter"));
    m_thread->start();
}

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
    QMutexLocker lock(&m_mutex);
    Pending &pending = m_pending[path];
    pending.content = content;
    pending.check = std::move(check);
    pending.generation = ++m_generation;
    if (!pending.queued) {
        pending.queued = true;
        m_queue.append(path);
        m_workAvailable.wakeOne();
    }
}

std::optional<QByteArray> DocumentWriter::pendingContent(const QString &path) const
{
    QMutexLocker lock(&m_mutex);
    const auto found = m_pending.constFind(path);
    if (found == m_pending.cend())
        return std::nullopt;
    return found->content;
}

void DocumentWriter::waitForPendingWrites()
{
    QMutexLocker lock(&m_mutex);
    while (!m_pending.isEmpty())
        m_allWritten.wait(&m_mutex);
}

void DocumentWriter::run()
{
    QMutexLocker lock(&m_mutex);
    for (;;) {
        while (m_queue.isEmpty() && !m_stopping)
            m_workAvailable.wait(&m_mutex);
        if (m_queue.isEmpty())
            return;

        const QString path = m_queue.takeFirst();
        Pending &pending = m_pending[path];
        pending.queued = false;
        const QByteArray content = pending.content;
        const ContentCheck check = pending.check;
        const quint64 generation = pending.generation;

        lock.unlock();
        writeFile(path, content, check);
        lock.relock();

        // A newer write of the same path that arrived meanwhile stays pending (and queued).
        const auto written = m_pending.find(path);
        if (written != m_pending.end() && written->generation == generation)
            m_pending.erase(written);
        if (m_pending.isEmpty())
            m_allWritten.wakeAll();
    }
}

void DocumentWriter::writeFile(const QString &path, const QByteArray &content,
                               const ContentCheck &check)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        emit writeFailed(path, QStringLiteral("The folder %1 could not be created.").arg(folder));
        return;
    }
    if (check && QFileInfo::exists(path) && !keepUnreadable(path, check))
        return;

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        emit writeFailed(path, file.errorString());
        return;
    }
    if (file.write(content) != content.size() || !file.commit()) {
        emit writeFailed(path, file.errorString());
        return;
    }
    m_written.insert(path, stampOf(path));
}

bool DocumentWriter::keepUnreadable(const QString &path, const ContentCheck &check)
{
    const FileStamp stamp = stampOf(path);
    if (m_written.value(path) == stamp)
        return true;

    std::optional<QString> reason;
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly)) {
        reason = check(existing.readAll());
        existing.close();
    } else {
        reason = QStringLiteral("%1 cannot be read: %2").arg(path, existing.errorString());
    }
    if (!reason) {
        m_written.insert(path, stamp);
        return true;
    }

    const QString base = path + QStringLiteral(".unreadable-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString backup = base + QStringLiteral(".json");
    for (int n = 2; QFileInfo::exists(backup); ++n)
        backup = base + u'-' + QString::number(n) + QStringLiteral(".json");
    if (!QFile::copy(path, backup)) {
        // Never replace what could not be kept.
        emit writeFailed(path,
                         QStringLiteral("%1 Keeping a copy as %2 failed, so it was not replaced.")
                             .arg(*reason, backup));
        return false;
    }
    emit unreadableFileKept(path, backup, *reason);
    return true;
}

DocumentWriter::FileStamp DocumentWriter::stampOf(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    return {info.size(), info.lastModified().toMSecsSinceEpoch()};
}

} // namespace velko
