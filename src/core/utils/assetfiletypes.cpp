/*
 * Decides from a path's name ending whether it is an audio file or a picture the image reader can
 * load, and builds file-chooser filter lists for pictures, audio and translation files. Every list
 * goes through withAllFiles, which pairs the kind's own filter with an all-files entry, both named
 * in the interface language.
 */
#include "assetfiletypes.h"

#include "core/l10n/s.h"

#include <QFileInfo>
#include <QImageReader>

namespace velko {

const QStringList &audioFileSuffixes()
{
    static const QStringList suffixes
        = {QStringLiteral("mp3"), QStringLiteral("m4a"), QStringLiteral("aac"),
            QStringLiteral("ogg"), QStringLiteral("wav"), QStringLiteral("flac")};
    return suffixes;
}

bool isAudioFile(const QString &path)
{
    // The ending is lowered first, so "TRACK.MP3" matches the lower-case list.
    return audioFileSuffixes().contains(QFileInfo(path).suffix().toLower());
}

bool isPictureFile(const QString &path)
{
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toUtf8();
    // A name without an ending is never a picture.
    return !suffix.isEmpty() && QImageReader::supportedImageFormats().contains(suffix);
}

namespace {

QStringList withAllFiles(const QString &name, const QStringList &suffixes)
{
    QStringList patterns;
    for (const QString &suffix : suffixes) {
        // For "xlf" this gives "*.xlf *.XLF"; removeDuplicates drops repeats when the list already
        // holds an ending in both cases.
        patterns << QStringLiteral("*.") + suffix.toLower();
        patterns << QStringLiteral("*.") + suffix.toUpper();
    }
    patterns.removeDuplicates();
    return {name + QStringLiteral(" (") + patterns.join(u' ') + u')',
        S().allFilesFilter() + QStringLiteral(" (*)")};
}

} // namespace

QStringList pictureFileFilters()
{
    QStringList suffixes;
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        suffixes << QString::fromLatin1(format);
    return withAllFiles(S().pictureFilesFilter(), suffixes);
}

QStringList audioFileFilters()
{
    return withAllFiles(S().audioFilesFilter(), audioFileSuffixes());
}

QStringList translationFileFilters()
{
    return withAllFiles(S().translationFilesFilter(),
        {QStringLiteral("xlf"), QStringLiteral("xliff"), QStringLiteral("csv")});
}

} // namespace velko
