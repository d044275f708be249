#include "assetfiletypes.h"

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
    return audioFileSuffixes().contains(QFileInfo(path).suffix().toLower());
}

bool isPictureFile(const QString &path)
{
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toUtf8();
    return !suffix.isEmpty() && QImageReader::supportedImageFormats().contains(suffix);
}

} // namespace velko
