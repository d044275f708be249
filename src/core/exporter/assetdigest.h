#pragma once

#include <QCoroTask>
#include <QString>

namespace velko {

// The MD5 of a file's bytes, read as a stream in large blocks (never held whole).
struct FileDigest
{
    // 32 lower-case hexadecimal digits; empty when the file could not be read.
    QString md5;
    qint64 size = 0;
    // Why the file could not be read; empty on success.
    QString error;
    bool operator==(const FileDigest &) const = default;
};

// Reads the file on the calling thread.
FileDigest digestFile(const QString &path);

// Reads the file on a worker thread, so the window stays responsive while large files are read.
QCoro::Task<FileDigest> digestFileInBackground(QString path);

} // namespace velko
