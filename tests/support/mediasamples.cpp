/*
 * Turns a spec into sample bytes. The text before the first colon picks the kind and the rest is
 * its argument. Pictures are drawn and encoded in memory, tones come from wavTone, fixtures are
 * read from the source tree, and text is encoded as UTF-8.
 */
#include "mediasamples.h"

#include "wavtone.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

namespace velko::test {

QByteArray mediaSample(const QString &spec)
{
    const QString kind = spec.section(QLatin1Char(':'), 0, 0);
    // section(':', 1) keeps everything after the first colon, so "text:a:b" gives "a:b".
    const QString value = spec.section(QLatin1Char(':'), 1);
    if (kind == u"jpeg" || kind == u"png") {
        // "640x480" gives a width of 640 and a height of 480.
        const int width = value.section(QLatin1Char('x'), 0, 0).toInt();
        const int height = value.section(QLatin1Char('x'), 1, 1).toInt();
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(QColor(200, 120, 40));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, kind == u"jpeg" ? "JPEG" : "PNG");
        return bytes;
    }
    if (kind == u"wav")
        return wavTone(std::chrono::milliseconds(value.toInt()));
    if (kind == u"fixture") {
        QFile file(QStringLiteral(VELKO_SOURCE_DIR "/tests/data/media/") + value);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    if (kind == u"text")
        return value.toUtf8();
    return {};
}

} // namespace velko::test
