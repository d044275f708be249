#include "documentfiles.h"

#include "core/documents/documentjson.h"
#include "core/utils/logfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <sys/stat.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace velko::documentfiles {

QString folderIdentity(const QString &folder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QDir(folder).absolutePath()) : canonical;
}

QString shownName(const QString &fileName)
{
    return QStringLiteral("texts/") + fileName;
}

QString path(const QString &folder, const QString &fileName)
{
    // Cleaned so that one file has one spelling, whatever slashes the folder carries.
    return QDir::cleanPath(folder + QStringLiteral("/texts/") + fileName);
}

std::optional<FileStamp> stamp(
    DocumentWriter &writer, const QString &folder, const QString &fileName)
{
    const QString filePath = path(folder, fileName);
    if (writer.pendingContent(filePath))
        return std::nullopt;
    struct stat status
    {
    };
    if (::stat(QFile::encodeName(filePath).constData(), &status) != 0)
        return errno == ENOENT ? std::optional<FileStamp>(FileStamp{}) : std::nullopt;
    const auto nanoseconds
        = [](const timespec &time) { return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec; };
    return FileStamp{qint64(status.st_size), nanoseconds(status.st_mtim),
        nanoseconds(status.st_ctim), quint64(status.st_dev), quint64(status.st_ino)};
}

DocumentReadError logged(const DocumentReadError &error)
{
    LogFile::warning(QStringLiteral("documents"),
        QStringLiteral("cannot read %1: %2")
            .arg(QDir::toNativeSeparators(error.filePath()), error.message()));
    return error;
}

void releaseParseMemory(qsizetype documentSize)
{
#ifdef __GLIBC__
    // Trimming walks the allocator's free lists: a few milliseconds, worth it for a large
    // document only.
    constexpr qsizetype kLarge = 8 * 1024 * 1024;
    if (documentSize >= kLarge)
        malloc_trim(0);
#else
    Q_UNUSED(documentSize);
#endif
}

std::optional<QByteArray> read(
    DocumentWriter &writer, const QString &folder, const QString &fileName, ReadFor purpose)
{
    const QString filePath = path(folder, fileName);
    // A save still on its way: once written, the writer takes it as the basis itself.
    if (std::optional<QByteArray> pending = writer.pendingContent(filePath))
        return pending;
    // A write of several documents together that a crash interrupted is completed first, so the
    // documents read always agree.
    if (const std::optional<QString> failure
        = writer.finishInterruptedWrites(QFileInfo(filePath).absolutePath())) {
        throw logged(
            DocumentReadError(shownName(fileName) + QStringLiteral(": ") + *failure, filePath));
    }
    QFile file(filePath);
    if (!file.exists()) {
        if (purpose == ReadFor::editing)
            writer.setBasis(filePath, std::nullopt);
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        throw logged(DocumentReadError(QStringLiteral("%1: the file cannot be read (%2)")
                                           .arg(shownName(fileName), file.errorString()),
            filePath));
    }
    // A hostile or runaway file is refused before it is read into memory.
    if (file.size() > documentjson::maxDocumentBytes()) {
        throw logged(DocumentReadError(
            shownName(fileName) + QStringLiteral(": ") + documentjson::tooLargeReason(file.size()),
            filePath));
    }
    QByteArray content = file.readAll();
    if (purpose == ReadFor::editing)
        writer.setBasis(filePath, content);
    return content;
}

} // namespace velko::documentfiles
