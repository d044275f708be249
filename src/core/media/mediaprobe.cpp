#include "mediaprobe.h"

#include "avprobe/velkoavprobe.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLibrary>

#include <dlfcn.h>

#include <mutex>

namespace velko {

namespace {

// The size of a regular file, or the failure that stops any reading of it.
MediaInfo startWith(const QString &path, MediaKind kind)
{
    MediaInfo info;
    info.kind = kind;
    const QFileInfo file(path);
    if (!file.isFile()) {
        info.failure = MediaFailure::notAFile;
        return info;
    }
    info.size = file.size();
    return info;
}

// The audio reader, loaded from the folder this library lies in the first time it is needed;
// null with the reason when it cannot be loaded.
VelkoProbeAudio audioReader(QString *failure)
{
    static std::once_flag loading;
    static VelkoProbeAudio reader = nullptr;
    static QString reason;
    std::call_once(loading, [] {
        Dl_info self{};
        if (dladdr(reinterpret_cast<void *>(&audioReader), &self) == 0 || !self.dli_fname) {
            reason = QStringLiteral("the folder of the program's libraries is unknown");
            return;
        }
        QLibrary library(QFileInfo(QFile::decodeName(self.dli_fname)).absolutePath()
            + QStringLiteral("/libvelko_avprobe.so"));
        reader = reinterpret_cast<VelkoProbeAudio>(library.resolve("velko_probe_audio"));
        if (!reader)
            reason = library.errorString();
    });
    if (!reader && failure)
        *failure = reason;
    return reader;
}

} // namespace

MediaInfo MediaProbe::probe(const QString &path, MediaKind kind)
{
    return kind == MediaKind::picture ? probePicture(path) : probeAudio(path);
}

MediaInfo MediaProbe::probePicture(const QString &path)
{
    MediaInfo info = startWith(path, MediaKind::picture);
    if (!info.readable())
        return info;
    // The format is told by the content: a PNG named .jpg is still a picture.
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    info.format = QString::fromLatin1(reader.format());
    if (!reader.canRead()) {
        info.failure = MediaFailure::unreadable;
        info.detail = reader.errorString();
        return info;
    }
    // JPEG, PNG, WebP and the like tell their size in the header; the few formats that do not
    // are decoded once.
    QSize size = reader.supportsOption(QImageIOHandler::Size) ? reader.size() : QSize();
    if (!size.isValid()) {
        const QImage image = reader.read();
        if (image.isNull()) {
            info.failure = MediaFailure::unreadable;
            info.detail = reader.errorString();
            return info;
        }
        size = image.size();
    }
    info.dimensions = size;
    return info;
}

MediaInfo MediaProbe::probeAudio(const QString &path)
{
    MediaInfo info = startWith(path, MediaKind::audio);
    if (!info.readable())
        return info;
    QString failure;
    const VelkoProbeAudio reader = audioReader(&failure);
    if (!reader) {
        info.failure = MediaFailure::unreadable;
        info.detail = QStringLiteral("the audio reader could not be loaded: ") + failure;
        return info;
    }
    // "file:" keeps a name with a colon from being taken for another protocol.
    const QByteArray url = QByteArrayLiteral("file:") + QFile::encodeName(path);
    VelkoAudioFacts facts;
    reader(url.constData(), &facts);
    info.format = QString::fromLatin1(facts.format);
    if (facts.status == VelkoAudioUnreadable) {
        info.failure = MediaFailure::unreadable;
        info.detail = QString::fromUtf8(facts.detail);
        return info;
    }
    if (facts.status == VelkoAudioNoSound) {
        info.failure = MediaFailure::noAudio;
        return info;
    }
    info.codec = QString::fromLatin1(facts.codec);
    info.sampleRate = facts.sampleRate;
    info.channels = facts.channels;
    info.bitrate = facts.bitrate;
    if (facts.durationMs >= 0)
        info.duration = std::chrono::milliseconds(facts.durationMs);
    return info;
}

} // namespace velko
