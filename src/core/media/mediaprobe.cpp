#include "mediaprobe.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <memory>
#include <mutex>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
}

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

QString ffmpegError(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromUtf8(text);
}

struct FormatCloser
{
    void operator()(AVFormatContext *context) const { avformat_close_input(&context); }
};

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
    // The reasons come back as values; FFmpeg's own messages on standard error would only
    // repeat them.
    static std::once_flag quiet;
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_QUIET); });

    // "file:" keeps a name with a colon from being taken for another protocol.
    const QByteArray url = QByteArrayLiteral("file:") + QFile::encodeName(path);
    AVFormatContext *opened = nullptr;
    if (const int code = avformat_open_input(&opened, url.constData(), nullptr, nullptr);
        code < 0) {
        info.failure = MediaFailure::unreadable;
        info.detail = ffmpegError(code);
        return info;
    }
    const std::unique_ptr<AVFormatContext, FormatCloser> context(opened);
    info.format = QString::fromLatin1(context->iformat->name).section(QLatin1Char(','), 0, 0);
    if (const int code = avformat_find_stream_info(context.get(), nullptr); code < 0) {
        info.failure = MediaFailure::unreadable;
        info.detail = ffmpegError(code);
        return info;
    }
    const int index = av_find_best_stream(context.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (index < 0) {
        info.failure = MediaFailure::noAudio;
        return info;
    }
    const AVStream *stream = context->streams[index];
    const AVCodecParameters *codec = stream->codecpar;
    info.codec = QString::fromLatin1(avcodec_get_name(codec->codec_id));
    info.sampleRate = codec->sample_rate;
    info.channels = codec->ch_layout.nb_channels;
    info.bitrate = codec->bit_rate > 0 ? codec->bit_rate : std::max<int64_t>(context->bit_rate, 0);
    if (context->duration != AV_NOPTS_VALUE && context->duration > 0) {
        info.duration = std::chrono::milliseconds(context->duration * 1000 / AV_TIME_BASE);
    } else if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0) {
        info.duration = std::chrono::milliseconds(
            av_rescale_q(stream->duration, stream->time_base, AVRational{1, 1000}));
    }
    return info;
}

} // namespace velko
