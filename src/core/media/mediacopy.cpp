/*
 * Places a picture or recording inside the project folder. plan decides the destination. A source
 * already inside the folder stays where it is. Otherwise plan takes the first free name under
 * images/ or audio/, skipping names reserved for the same batch, and reuses a name whose file
 * holds the same bytes. copy plans again on each attempt, writes to a temporary file beside the
 * target and renames it into place. When another file has taken the name by then, it tries again
 * with a fresh plan.
 */
#include "mediacopy.h"

#include "core/l10n/s.h"
#include "core/utils/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace velko {

bool MediaCopy::sameContent(const QString &a, const QString &b)
{
    QFile first(a);
    QFile second(b);
    // Different sizes settle the question without reading. A file that fails to open counts as
    // different.
    if (first.size() != second.size() || !first.open(QIODevice::ReadOnly)
        || !second.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 block = 1 << 20;
    while (!first.atEnd()) {
        // With equal sizes, both reads return blocks of the same length until the end.
        if (first.read(block) != second.read(block))
            return false;
    }
    return true;
}

namespace {

// "hall.jpg" → "hall-2.jpg"; a name without an ending gets the number at its end. Only the last
// ending counts, so "hall.final.jpg" becomes "hall.final-2.jpg".
QString numberedName(const QString &name, int number)
{
    // A dot at position 0 counts as no ending, so ".hidden" becomes ".hidden-2".
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString suffix = QStringLiteral("-%1").arg(number);
    if (dot <= 0)
        return name + suffix;
    return name.left(dot) + suffix + name.mid(dot);
}

} // namespace

QString MediaCopy::folderFor(Kind kind)
{
    return kind == Kind::Picture ? QStringLiteral("images") : QStringLiteral("audio");
}

MediaCopy::Target MediaCopy::plan(
    const QString &projectFolder, const QString &sourcePath, Kind kind, const QStringList &reserved)
{
    const QString source = convertPathToPosix(QFileInfo(sourcePath).absoluteFilePath());
    // A non-empty result means the source already lies inside the project folder, so it is used as
    // it is.
    const QString inside = relativeAssetPath(projectFolder, source);
    if (!inside.isEmpty())
        return {inside, source, true};

    const QString name = QFileInfo(source).fileName();
    const QString folder = folderFor(kind);
    // Tries the bare name first, then -2, -3 and so on. The loop ends only at a free name or at a
    // file with the same bytes.
    for (int number = 1;; ++number) {
        const QString candidate = number == 1 ? name : numberedName(name, number);
        const QString stored = QLatin1Char('/') + folder + QLatin1Char('/') + candidate;
        if (reserved.contains(stored))
            continue;
        const QString full = fullAssetPath(projectFolder, stored);
        if (!QFileInfo::exists(full))
            return {stored, full, false};
        // A directory, or a different file under this name, moves the loop on to the next number.
        if (QFileInfo(full).isFile() && sameContent(source, full))
            return {stored, full, true};
    }
}

MediaCopy::Result MediaCopy::copy(
    const QString &projectFolder, const QString &sourcePath, Kind kind, const QStringList &reserved)
{
    // Another program may drop a file of the same name between the plan and the rename; the
    // rename then fails rather than replace it, and the next name is tried.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const Target target = plan(projectFolder, sourcePath, kind, reserved);
        // An in-place target returns before anything is opened, so neither a source inside the
        // folder nor an identical twin is copied.
        if (target.inPlace)
            return {target, {}};
        const auto failed = [&](const QString &reason) {
            return Result{target, S().mediaCopyFailed(sourcePath, target.fullPath, reason)};
        };
        QFile source(sourcePath);
        if (!source.open(QIODevice::ReadOnly))
            return failed(source.errorString());
        const QString folder = QFileInfo(target.fullPath).absolutePath();
        if (!QDir().mkpath(folder))
            return failed(folder);
        // Made in the target's own folder so that the rename stays within one file system. The
        // leading dot makes it a hidden file, which the media survey skips.
        QTemporaryFile part(folder + QStringLiteral("/.velko-copy-XXXXXX"));
        if (!part.open())
            return failed(part.errorString());
        constexpr qint64 block = 1 << 20;
        while (!source.atEnd()) {
            const QByteArray bytes = source.read(block);
            // An empty read with no error is the end of the file. An error ends the copy with the
            // reader's message.
            if (bytes.isEmpty() && source.error() != QFileDevice::NoError)
                return failed(source.errorString());
            if (part.write(bytes) != bytes.size())
                return failed(part.errorString());
        }
        if (!part.flush())
            return failed(part.errorString());
        // QFile::rename never replaces an existing file.
        if (part.rename(target.fullPath)) {
            // Stops QTemporaryFile from deleting the renamed file when it goes out of scope.
            part.setAutoRemove(false);
            return {target, {}};
        }
        // If the target still does not exist, the rename failed for another reason and the copy
        // gives up. If it exists, the loop plans again, which picks the next free name.
        if (!QFileInfo::exists(target.fullPath))
            return failed(part.errorString());
    }
    // After eight lost attempts, the error names the project folder and gives no reason.
    return {plan(projectFolder, sourcePath, kind, reserved),
        S().mediaCopyFailed(sourcePath, projectFolder, QString())};
}

} // namespace velko
