/*
 * Opens a recording with libavformat, keeps the container's first format name, reads the stream
 * info, picks the best audio stream and fills the caller's facts with its codec, rate, channels,
 * bitrate and length. Each failure sets status, and for unreadable input the detail, then returns
 * early; once opened, the context is closed through the unique_ptr on every path.
 */
#include "velkoavprobe.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
}

namespace {

template <std::size_t N> void copyText(char (&to)[N], const char *from)
{
    // strncpy leaves no NUL when the source fills all N-1 bytes, hence the explicit terminator; a
    // null source becomes the empty text.
    std::strncpy(to, from ? from : "", N - 1);
    to[N - 1] = '\0';
}

void unreadable(VelkoAudioFacts *facts, int code)
{
    facts->status = VelkoAudioUnreadable;
    av_strerror(code, facts->detail, sizeof facts->detail);
}

struct FormatCloser
{
    void operator()(AVFormatContext *context) const { avformat_close_input(&context); }
};

} // namespace

void velko_probe_audio(const char *url, VelkoAudioFacts *facts)
{
    *facts = VelkoAudioFacts{};
    facts->durationMs = -1;
    // The reasons come back as values; FFmpeg's own messages on standard error would only
    // repeat them.
    static std::once_flag quiet;
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_QUIET); });

    AVFormatContext *opened = nullptr;
    if (const int code = avformat_open_input(&opened, url, nullptr, nullptr); code < 0) {
        unreadable(facts, code);
        return;
    }
    const std::unique_ptr<AVFormatContext, FormatCloser> context(opened);
    // "mov,mp4,m4a,3gp,3g2,mj2": the first name.
    const char *names = context->iformat->name;
    // Length up to the first comma, capped at the room left for the NUL; for "mov,mp4,m4a" that is
    // 3, giving "mov".
    const std::size_t first = std::min(std::strcspn(names, ","), sizeof facts->format - 1);
    std::memcpy(facts->format, names, first);
    facts->format[first] = '\0';
    if (const int code = avformat_find_stream_info(context.get(), nullptr); code < 0) {
        unreadable(facts, code);
        return;
    }
    const int index = av_find_best_stream(context.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (index < 0) {
        facts->status = VelkoAudioNoSound;
        return;
    }
    const AVStream *stream = context->streams[index];
    const AVCodecParameters *codec = stream->codecpar;
    copyText(facts->codec, avcodec_get_name(codec->codec_id));
    facts->sampleRate = codec->sample_rate;
    facts->channels = codec->ch_layout.nb_channels;
    // The stream's own bitrate when positive, else the container's overall bitrate, and 0 when
    // neither is known.
    facts->bitrate
        = codec->bit_rate > 0 ? codec->bit_rate : std::max<int64_t>(context->bit_rate, 0);
    // The container duration is in AV_TIME_BASE units (microseconds), so 2500000 becomes 2500 ms;
    // failing that, the stream's duration is rescaled from its own time base; failing both, -1
    // stays.
    if (context->duration != AV_NOPTS_VALUE && context->duration > 0) {
        facts->durationMs = context->duration * 1000 / AV_TIME_BASE;
    } else if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0) {
        facts->durationMs = av_rescale_q(stream->duration, stream->time_base, AVRational{1, 1000});
    }
    facts->status = VelkoAudioRead;
}
