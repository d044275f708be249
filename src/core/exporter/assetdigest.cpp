/*
 * Computes the MD5 and the byte count of a file by reading it in blocks of 1 MiB (1 << 20 bytes).
 * This runs either on the caller's thread or on a QtConcurrent worker that a coroutine awaits.
 */
#include "core/exporter/assetdigest.h"

#include <QCoroFuture>
#include <QCryptographicHash>
#include <QFile>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>

namespace velko {

namespace {

// Large enough that the digest, not the system calls, sets the pace.
constexpr qint64 kBlockSize = 1 << 20;

} // namespace

FileDigest digestFile(const QString &path)
{
    FileDigest digest;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        digest.error = file.errorString();
        return digest;
    }
    QCryptographicHash hash(QCryptographicHash::Md5);
    const auto block = std::make_unique<char[]>(kBlockSize);
    for (;;) {
        const qint64 read = file.read(block.get(), kBlockSize);
        // A read error after some blocks leaves md5 empty, while size still holds the bytes
        // already counted.
        if (read < 0) {
            digest.error = file.errorString();
            return digest;
        }
        if (read == 0)
            break;
        hash.addData(QByteArrayView(block.get(), read));
        digest.size += read;
    }
    digest.md5 = QString::fromLatin1(hash.result().toHex());
    return digest;
}

QCoro::Task<FileDigest> digestFileInBackground(QString path)
{
    const QFuture<FileDigest> digesting = QtConcurrent::run(digestFile, path);
    // co_await suspends the coroutine until the worker finishes. path lives by value in the
    // coroutine frame, so the caller's string need not outlive the call.
    const FileDigest digest = co_await digesting;
    co_return digest;
}

} // namespace velko
