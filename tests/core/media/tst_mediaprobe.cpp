// The media probe on real files: pictures made here, a WAV tone and the short recordings of
// tests/data/media, whose figures are those ffprobe gives for the same files.

#include "mediasamples.h"
#include "suiteregistry.h"
#include "testsupport.h"

#include "core/media/mediaprobe.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace velko;
using namespace velko::test;
using namespace Qt::StringLiterals;

namespace {
namespace tst_mediaprobe {

// Probes sample files written into one temporary folder shared by every row; each row writes its
// own file name, and the failure rows use a subfolder.
class MediaProbeTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void pictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("spec");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QSize>("dimensions");
        // The spec tells mediaSample what to generate, and the row's expected format and size
        // mirror it.
        QTest::newRow("jpeg") << u"hall.jpg"_s << u"jpeg:640x480"_s << u"jpeg"_s << QSize(640, 480);
        QTest::newRow("wide png") << u"wide.png"_s << u"png:5000x100"_s << u"png"_s
                                  << QSize(5000, 100);
        // The bytes are a PNG under a .jpg name, so a "png" format shows that the probe reads the
        // content rather than the ending.
        QTest::newRow("a png named .jpg is read by its content")
            << u"named.jpg"_s << u"png:30x70"_s << u"png"_s << QSize(30, 70);
    }

    void pictures()
    {
        QFETCH(QString, name);
        QFETCH(QString, spec);
        QFETCH(QString, format);
        QFETCH(QSize, dimensions);
        const QByteArray bytes = mediaSample(spec);
        // Empty bytes would mean the sample was never produced, and the probe would then fail for
        // that reason instead of the one under test.
        QVERIFY(!bytes.isEmpty());
        putFile(m_dir.filePath(name), bytes);
        const MediaInfo info = MediaProbe::probe(m_dir.filePath(name), MediaKind::picture);
        // On failure the probe's own detail text becomes the test message.
        QVERIFY2(info.readable(), qPrintable(info.detail));
        QCOMPARE(info.kind, MediaKind::picture);
        // The reported size must equal the number of bytes written.
        QCOMPARE(info.size, bytes.size());
        QCOMPARE(info.format, format);
        QCOMPARE(info.dimensions, dimensions);
    }

    // Figures as ffprobe reports them: codec, length, bitrate, sample rate and channels.
    void recordings_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("spec");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("codec");
        QTest::addColumn<int>("milliseconds");
        QTest::addColumn<qint64>("bitrate");
        QTest::addColumn<int>("sampleRate");
        QTest::addColumn<int>("channels");
        QTest::newRow("wav") << u"tone.wav"_s << u"wav:1500"_s << u"wav"_s << u"pcm_s16le"_s << 1500
                             << qint64(128000) << 8000 << 1;
        QTest::newRow("mp3") << u"tone.mp3"_s << u"fixture:tone-1s.mp3"_s << u"mp3"_s << u"mp3"_s
                             << 1071 << qint64(32000) << 22050 << 1;
        QTest::newRow("longer mp3") << u"long.mp3"_s << u"fixture:tone-4s.mp3"_s << u"mp3"_s
                                    << u"mp3"_s << 4075 << qint64(32000) << 22050 << 1;
        QTest::newRow("aac in m4a") << u"tone.m4a"_s << u"fixture:tone-1s.m4a"_s << u"mov"_s
                                    << u"aac"_s << 1000 << qint64(48545) << 22050 << 2;
        // FLAC tells no stream bitrate: the container's stands in.
        QTest::newRow("flac") << u"tone.flac"_s << u"fixture:tone-1s.flac"_s << u"flac"_s
                              << u"flac"_s << 1000 << qint64(97024) << 8000 << 1;
        QTest::newRow("ogg vorbis") << u"tone.ogg"_s << u"fixture:tone-1s.ogg"_s << u"ogg"_s
                                    << u"vorbis"_s << 1000 << qint64(22400) << 8000 << 1;
        QTest::newRow("a WAV named .mp3 is read by its content")
            << u"named.mp3"_s << u"wav:700"_s << u"wav"_s << u"pcm_s16le"_s << 700 << qint64(128000)
            << 8000 << 1;
    }

    void recordings()
    {
        QFETCH(QString, name);
        QFETCH(QString, spec);
        QFETCH(QString, format);
        QFETCH(QString, codec);
        QFETCH(int, milliseconds);
        QFETCH(qint64, bitrate);
        QFETCH(int, sampleRate);
        QFETCH(int, channels);
        const QByteArray bytes = mediaSample(spec);
        QVERIFY(!bytes.isEmpty());
        putFile(m_dir.filePath(name), bytes);
        const MediaInfo info = MediaProbe::probe(m_dir.filePath(name), MediaKind::audio);
        QVERIFY2(info.readable(), qPrintable(info.detail));
        QCOMPARE(info.kind, MediaKind::audio);
        QCOMPARE(info.size, bytes.size());
        QCOMPARE(info.format, format);
        QCOMPARE(info.codec, codec);
        QVERIFY(info.duration);
        // Lengths may differ by up to 2 ms either way; for the 1071 ms mp3, 1073 passes and 1074
        // fails.
        QVERIFY2(qAbs(info.duration->count() - milliseconds) <= 2,
            qPrintable(QString::number(info.duration->count())));
        // The bitrate, sample rate and channel count must match exactly.
        QCOMPARE(info.bitrate, bitrate);
        QCOMPARE(info.sampleRate, sampleRate);
        QCOMPARE(info.channels, channels);
    }

    // A file that is not what its field says gives the reason, never figures.
    void unreadable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("spec");
        QTest::addColumn<MediaKind>("kind");
        QTest::addColumn<MediaFailure>("failure");
        QTest::newRow("text as a picture") << u"notes.jpg"_s << u"text:not a picture"_s
                                           << MediaKind::picture << MediaFailure::unreadable;
        QTest::newRow("text as a recording") << u"notes.mp3"_s << u"text:not a recording"_s
                                             << MediaKind::audio << MediaFailure::unreadable;
        QTest::newRow("an empty recording")
            << u"empty.mp3"_s << u"text:"_s << MediaKind::audio << MediaFailure::unreadable;
        // A picture asked for as audio gives noAudio, while a recording asked for as a picture
        // below is simply unreadable.
        QTest::newRow("a picture as a recording")
            << u"photo.mp3"_s << u"jpeg:64x64"_s << MediaKind::audio << MediaFailure::noAudio;
        QTest::newRow("a recording as a picture")
            << u"tone.png"_s << u"wav:300"_s << MediaKind::picture << MediaFailure::unreadable;
        // A null spec writes nothing, so the path does not exist and the failure is notAFile.
        QTest::newRow("no such picture")
            << u"gone.jpg"_s << QString() << MediaKind::picture << MediaFailure::notAFile;
        QTest::newRow("no such recording")
            << u"gone.mp3"_s << QString() << MediaKind::audio << MediaFailure::notAFile;
        // "folder" is not passed to mediaSample; it makes a directory at the path, which also
        // counts as notAFile.
        QTest::newRow("a folder") << u"folder.mp3"_s << u"folder"_s << MediaKind::audio
                                  << MediaFailure::notAFile;
    }

    void unreadable()
    {
        QFETCH(QString, name);
        QFETCH(QString, spec);
        QFETCH(MediaKind, kind);
        QFETCH(MediaFailure, failure);
        // A subfolder keeps these names apart from the files the other test functions wrote in the
        // shared folder.
        const QString path = m_dir.filePath(u"unreadable/"_s + name);
        QDir().mkpath(m_dir.filePath(u"unreadable"_s));
        if (spec == u"folder")
            QVERIFY(QDir().mkpath(path));
        else if (!spec.isNull())
            putFile(path, mediaSample(spec));
        const MediaInfo info = MediaProbe::probe(path, kind);
        QCOMPARE(info.kind, kind);
        QCOMPARE(info.failure, failure);
        QVERIFY(!info.readable());
        // Only an unreadable file must explain itself; a missing file or one without audio may
        // give no detail.
        if (failure == MediaFailure::unreadable)
            QVERIFY(!info.detail.isEmpty());
        // A failed probe reports no dimensions and no duration, whatever the kind.
        QVERIFY(info.dimensions.isEmpty());
        QVERIFY(!info.duration);
    }
};

VELKO_TEST_GUILESS_MAIN(MediaProbeTest)

} // namespace tst_mediaprobe
} // namespace
#include "tst_mediaprobe.moc"
