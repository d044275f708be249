/*
 * Drives the audio state holder with events such as SetSource, seeks, speed, play and speaker
 * toggles, and checks its state() and stateChanged signal. Player builds it on the host's real
 * plug-ins and opens one of two WAV tones written once in initTestCase: 12 s and 700 ms.
 * ScriptedHost replaces the platform with a messenger that answers CBOR requests from fields the
 * test sets, so the end of a track can be reported on demand. Positions and durations from real
 * decoding are compared within near's 60 ms tolerance, and printDuration's mm:ss text is checked
 * on its own.
 */
#include "core/audio/audiobloc.h"
#include "generatedpluginregistrant.h"
#include "core/platform/audiosession.h"
#include "core/platform/pluginregistry.h"
#include "suiteregistry.h"
#include "testsupport.h"
#include "wavtone.h"
#include "core/utils/printduration.h"

#include <QCborMap>
#include <QCborValue>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace velko;
using std::chrono::milliseconds;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_audiobloc {

// The state holder on the host's real plug-ins, with its track opened.
struct Player
{
    // Declared before bloc, so bloc is destroyed first while the registry it was built on still
    // exists.
    PluginRegistry registry;
    std::unique_ptr<AudioBloc> bloc;

    Player() { registerGeneratedPlugins(registry); }

    // Each call builds a new state holder. The spy is connected before SetSource is added so the
    // first stateChanged cannot be missed, and the wait allows the holder's open timeout plus 2 s.
    void open(const QString &path)
    {
        bloc = std::make_unique<AudioBloc>(registry);
        QSignalSpy changed(bloc.get(), &AudioBloc::stateChanged);
        bloc->add(SetSource{path});
        QVERIFY(changed.wait(AudioBloc::kOpenTimeout.count() + 2000));
    }
    milliseconds position() const { return bloc->state().position->latest(); }
    // Asks the audio session plug-in for its configuration in CBOR and reads result.category. A
    // missing key at any level yields an empty string through QCbor's empty defaults.
    QString sessionCategory()
    {
        QCborMap request;
        request.insert(QStringLiteral("method"), QStringLiteral("configuration"));
        const QByteArray reply
            = registry.send(AudioSession::kChannel, request.toCborValue().toCbor());
        return QCborValue::fromCbor(reply)
            .toMap()
            .value(QStringLiteral("result"))
            .toMap()
            .value(QStringLiteral("category"))
            .toString();
    }
};

// A host that reports what the test sets, to drive the state holder's end-of-track rule.
class ScriptedHost : public BinaryMessenger
{
public:
    // What the status reply reports; tests switch it to "completed" to signal the end of the
    // track.
    QString status = QStringLiteral("ready");
    qint64 position = 0;
    QStringList calls;

    // The channel is ignored. "create" answers id 1, and "status" answers the scripted status and
    // position with a fixed 300000 ms (5 min) duration. Any other method is only recorded and
    // answered with an empty map.
    QByteArray send(const QString &, const QByteArray &message) override
    {
        const QCborMap request = QCborValue::fromCbor(message).toMap();
        const QString method = request.value(QStringLiteral("method")).toString();
        QCborMap reply;
        if (method == QStringLiteral("create")) {
            reply.insert(QStringLiteral("id"), 1);
        } else if (method == QStringLiteral("status")) {
            reply.insert(QStringLiteral("status"), status);
            reply.insert(QStringLiteral("position"), position);
            reply.insert(QStringLiteral("duration"), 300000);
        } else {
            calls << method;
        }
        return reply.toCborValue().toCbor();
    }
};

bool near(milliseconds a, milliseconds b)
{
    // Within 60 ms either way: 11950 against 12000 differs by 50 and passes, while 11930 does not.
    return std::abs((a - b).count()) <= 60;
}

class AudioBlocTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_long;
    // Short enough that, on a machine with an audio device, playback reaches its end within the 8
    // s wait.
    QString m_short;

private slots:
    void initTestCase()
    {
        m_long = m_dir.filePath(QStringLiteral("narration.wav"));
        m_short = m_dir.filePath(QStringLiteral("short.wav"));
        test::putFile(m_long, test::wavTone(milliseconds(12000)));
        test::putFile(m_short, test::wavTone(milliseconds(700)));
    }

    // Durations print as mm:ss. 90999 ms truncates to 90 s, giving 01:30. Hours fold into minutes,
    // so 3725000 ms is 62:05.
    void printDurationCountsHoursIntoMinutes_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << QStringLiteral("00:00");
        QTest::newRow("15 s") << qint64(15000) << QStringLiteral("00:15");
        QTest::newRow("fraction dropped") << qint64(90999) << QStringLiteral("01:30");
        QTest::newRow("five minutes") << qint64(300000) << QStringLiteral("05:00");
        // The hour is kept: 62:05, not 02:05.
        QTest::newRow("62 min 5 s") << qint64((62 * 60 + 5) * 1000) << QStringLiteral("62:05");
    }
    void printDurationCountsHoursIntoMinutes()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(printDuration(milliseconds(ms)), text);
    }

    // Before any source is set, the state shows normal speed, the initial state, a 15000 ms
    // placeholder duration and position 0.
    void startsWithThePlaceholderState()
    {
        PluginRegistry registry;
        registerGeneratedPlugins(registry);
        AudioBloc bloc(registry);
        QCOMPARE(bloc.state().speed, Speed::speed1);
        QCOMPARE(bloc.state().state, PlayerState::initial);
        QCOMPARE(bloc.state().duration, milliseconds(15000));
        QCOMPARE(bloc.state().position->latest(), milliseconds(0));
        QVERIFY(!bloc.state().speakerOutputMode);
        QVERIFY(!bloc.state().unplayable);
    }

    void openingATrackReportsItsLength()
    {
        Player player;
        player.open(m_long);
        QVERIFY(!player.bloc->state().unplayable);
        QVERIFY2(near(player.bloc->state().duration, milliseconds(12000)),
            qPrintable(QString::number(player.bloc->state().duration.count())));
        QCOMPARE(player.position(), milliseconds(0));
    }

    // The expected positions are the track's bounds: backward from 4 s lands on exactly 0, and
    // forward from 5 s before the end lands on the end.
    void seeksClampAtZeroAndAtTheEnd()
    {
        Player player;
        player.open(m_long);
        const milliseconds end = player.bloc->state().duration;

        player.bloc->add(SeekDone{milliseconds(4000)});
        QTRY_VERIFY(near(player.position(), milliseconds(4000)));
        player.bloc->add(SeekBackwardPressed{});
        QTRY_COMPARE(player.position(), milliseconds(0));

        player.bloc->add(SeekDone{end - milliseconds(5000)});
        QTRY_VERIFY(near(player.position(), end - milliseconds(5000)));
        player.bloc->add(SeekForwardPressed{});
        QTRY_VERIFY(near(player.position(), end));
        // Seeking never changes what the buttons show.
        QCOMPARE(player.bloc->state().state, PlayerState::initial);
    }

    void fourSpeedPressesReturnToNormal()
    {
        Player player;
        player.open(m_long);
        // Each press must emit exactly one stateChanged. The speed is read from the signal's
        // AudioState argument rather than from state().
        QSignalSpy changed(player.bloc.get(), &AudioBloc::stateChanged);
        QList<Speed> seen;
        for (int i = 0; i < 4; ++i) {
            player.bloc->add(SpeedChangePressed{});
            QTRY_COMPARE(changed.size(), i + 1);
            seen << changed.last().first().value<AudioState>().speed;
        }
        QCOMPARE(
            seen, (QList<Speed>{Speed::speed1_25, Speed::speed1_5, Speed::speed2, Speed::speed1}));
    }

    void playingFollowsTheMachinesAudioDevice()
    {
        Player player;
        player.open(m_short);
        player.bloc->add(PlayPressed{});
        QTRY_COMPARE(player.bloc->state().state, PlayerState::playing);
        // Which branch runs depends on the machine, so the expectations differ with and without an
        // output device.
        if (QMediaDevices::audioOutputs().isEmpty()) {
            // Without an audio device Qt Multimedia opens and seeks the track but its clock
            // stands still: the player stays playing at the start and nothing crashes.
            QTest::qWait(1000);
            QCOMPARE(player.bloc->state().state, PlayerState::playing);
            QVERIFY(player.position() < milliseconds(100));
            player.bloc->add(PausePressed{});
            QTRY_COMPARE(player.bloc->state().state, PlayerState::paused);
        } else {
            // With one the track plays to its end and the player pauses by itself.
            QTRY_COMPARE_WITH_TIMEOUT(player.bloc->state().state, PlayerState::paused, 8000);
        }
    }

    void endOfTrackPausesWithThePlayIcon()
    {
        // The platform reports the end of the track (what a machine with sound does at the end).
        ScriptedHost host;
        // Built on ScriptedHost, so the status and position come from the test instead of
        // decoding.
        AudioBloc bloc(host);
        QSignalSpy changed(&bloc, &AudioBloc::stateChanged);
        bloc.add(SetSource{QStringLiteral("/track.mp3")});
        QVERIFY(changed.wait());
        bloc.add(PlayPressed{});
        QTRY_COMPARE(bloc.state().state, PlayerState::playing);
        host.status = QStringLiteral("completed");
        host.position = 300000;
        // Once the host reports completed, the holder pauses at the reported 300000 ms and sends a
        // pause call to the host.
        QTRY_COMPARE(bloc.state().state, PlayerState::paused);
        QCOMPARE(bloc.state().position->latest(), milliseconds(300000));
        QVERIFY(host.calls.contains(QStringLiteral("pause")));
        // Played again from the start, the next end pauses again.
        bloc.add(PlayPressed{});
        host.status = QStringLiteral("ready");
        QTRY_COMPARE(bloc.state().state, PlayerState::playing);
        // Gives the holder time to see the ready status, so the second pause comes from a newly
        // reported end rather than the old one.
        QTest::qWait(120);
        host.status = QStringLiteral("completed");
        QTRY_COMPARE(bloc.state().state, PlayerState::paused);
    }

    void speakerToggledTwiceReturnsToMediaPlayback()
    {
        Player player;
        player.open(m_long);
        player.bloc->add(ToggleSpeakerModePressed{});
        QTRY_VERIFY(player.bloc->state().speakerOutputMode);
        // Speaker mode switches the session to playAndRecord, and switching it off restores
        // playback.
        QCOMPARE(player.sessionCategory(), QStringLiteral("playAndRecord"));
        player.bloc->add(ToggleSpeakerModePressed{});
        QTRY_VERIFY(!player.bloc->state().speakerOutputMode);
        QCOMPARE(player.sessionCategory(), QStringLiteral("playback"));
    }

    // One row has no file at all; the other has a file that is not audio.
    void aFileThatCannotBePlayedMarksThePlayerUnplayable_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("exists");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("not audio") << QByteArray("just some text, not a sound") << true;
    }
    void aFileThatCannotBePlayedMarksThePlayerUnplayable()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        const QString path = m_dir.filePath(QStringLiteral("bad.mp3"));
        // Removes the previous row's file, so the "missing" case really has no file.
        QFile::remove(path);
        if (exists)
            test::putFile(path, content);
        Player player;
        player.open(path);
        QVERIFY(player.bloc->state().unplayable);
        // An unplayable track keeps the 15000 ms placeholder duration.
        QCOMPARE(player.bloc->state().duration, milliseconds(15000));
    }

    void withoutAnAudioServiceThePlayerIsUnplayable()
    {
        // No plug-ins are registered, so the first state change after SetSource must mark the
        // player unplayable.
        PluginRegistry empty;
        AudioBloc bloc(empty);
        QSignalSpy changed(&bloc, &AudioBloc::stateChanged);
        bloc.add(SetSource{m_long});
        QVERIFY(changed.wait());
        QVERIFY(bloc.state().unplayable);
    }
};

VELKO_TEST_MAIN(AudioBlocTest)

} // namespace tst_audiobloc
} // namespace
#include "tst_audiobloc.moc"
