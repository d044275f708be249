/*
 * Judges what was dropped or pasted. localFiles accepts a list of URLs only when every entry is a
 * local regular file, and returns their absolute POSIX paths. kindOf tells pictures from
 * recordings by file type. singleFileOf accepts exactly one file of the wanted kind.
 */
#include "mediadrop.h"

#include "core/utils/assetfiletypes.h"
#include "core/utils/paths.h"

#include <QFileInfo>
#include <QMimeData>

namespace velko {

QStringList MediaDrop::localFiles(const QList<QUrl> &urls)
{
    QStringList files;
    for (const QUrl &url : urls) {
        // One entry that is not local, or not a file, rejects the whole drop, not just that entry.
        if (!url.isLocalFile())
            return {};
        const QFileInfo info(url.toLocalFile());
        if (!info.isFile())
            return {};
        files << convertPathToPosix(info.absoluteFilePath());
    }
    return files;
}

QStringList MediaDrop::localFiles(const QMimeData *mime)
{
    return mime && mime->hasUrls() ? localFiles(mime->urls()) : QStringList();
}

std::optional<MediaCopy::Kind> MediaDrop::kindOf(const QString &path)
{
    if (isPictureFile(path))
        return MediaCopy::Kind::Picture;
    if (isAudioFile(path))
        return MediaCopy::Kind::Audio;
    return std::nullopt;
}

std::optional<QString> MediaDrop::singleFileOf(const QMimeData *mime, MediaCopy::Kind kind)
{
    const QStringList files = localFiles(mime);
    // Two or more files, no file, or one file of another kind all yield nothing.
    if (files.size() != 1 || kindOf(files.first()) != kind)
        return std::nullopt;
    return files.first();
}

} // namespace velko
