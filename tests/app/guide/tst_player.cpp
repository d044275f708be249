/*
 * Checks the guide's audio player views against a recording host instead of real playback
 * plug-ins. RecordingHost answers every request on the messenger: session requests get ok, create
 * gets a fresh id, status reports a ready five-minute track at the stored position, and every
 * other method is logged in calls so tests can assert which commands reached the host. Tests
 * either build an ExhibitPlayer directly or show an exhibit through a Renderer that phoneIn places
 * in a window. They then press buttons or move the slider and wait with QTRY for the state that
 * the host's replies produce.
 */
#include "core/audio/audiobloc.h"
#include "app/widgets/briefmessage.h"
#include "app/guide/exhibitappbar.h"
#include "app/guide/exhibitplayer.h"
#include "app/guide/guidescrollpage.h"
#include "app/guide/player.h"
#include "guidesamples.h"
#include "core/l10n/s.h"
#include "core/platform/audioplayback.h"
#include "core/platform/audiosession.h"
#include "core/platform/binarymessenger.h"
#include "app/renderer/renderer.h"
#include "suiteregistry.h"
#include "testsupport.h"
#include "app/theme/theme.h"

#include <QApplication>
#include <QCborMap>
#include <QCborValue>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace velko;
using namespace velko::test;
using std::chrono::milliseconds;

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_player {

// A host whose players open any file as a five-minute track and record what they are told, so
// that the view's own rules can be watched. The real plug-ins are tested with the state holder.
class RecordingHost : public BinaryMessenger
{
public:
    // Every logged command in arrival order, such as "load /project/a.mp3" or "seek 90000".
    // Create, status and session requests are never added, so the first entry after a track opens
    // is its load.
    QStringList calls;
    // Milliseconds reported by status. A seek overwrites it, so after "seek 90000" the next status
    // reports 90000 and the view reads 01:30. A test may set it beforehand to start a track
    // part-way through.
    qint64 position = 0;
    // Count of create requests, which is also the last id handed out: the first player gets 1, the
    // second 2.
    int created = 0;
    // Count of dispose requests; tests wait on it to see a player released.
    int disposed = 0;

    // Decodes the CBOR request and reads its method, then answers by channel before method. Any
    // request on the session channel gets ok whatever its method; any method other than create and
    // status is logged and answered ok.
    QByteArray send(const QString &channel, const QByteArray &message) override
    {
        const QCborMap request = QCborValue::fromCbor(message).toMap();
        const QString method = request.value(QStringLiteral("method")).toString();
        QCborMap reply;
        if (channel == AudioSession::kChannel) {
            reply.insert(QStringLiteral("ok"), true);
        } else if (method == QStringLiteral("create")) {
            // Pre-increment makes ids start at 1 and never repeat within one host.
            reply.insert(QStringLiteral("id"), ++created);
        } else if (method == QStringLiteral("status")) {
            reply.insert(QStringLiteral("status"), QStringLiteral("ready"));
            reply.insert(QStringLiteral("position"), position);
            // 300000 ms is what the tests read as the duration "05:00".
            reply.insert(QStringLiteral("duration"), 300000);
        } else {
            if (method == QStringLiteral("dispose"))
                ++disposed;
            // Stored before the log entry is built, so the entry shows the position just sought.
            if (method == QStringLiteral("seek"))
                position = request.value(QStringLiteral("position")).toInteger();
            QString call = method;
            if (method == QStringLiteral("load"))
                call += QLatin1Char(' ') + request.value(QStringLiteral("path")).toString();
            if (method == QStringLiteral("seek"))
                call += QLatin1Char(' ') + QString::number(position);
            calls << call;
            reply.insert(QStringLiteral("ok"), true);
        }
        return reply.toCborValue().toCbor();
    }
};

// The preview's phone alone in a shown window, playing through the host.
Renderer *phoneIn(QWidget &window, BinaryMessenger &host)
{
    // The window becomes the renderer's parent, so the renderer is deleted with the window at the
    // end of the test.
    auto *renderer = new Renderer(&window);
    renderer->setMessenger(&host);
    // A 400 by 711 pane. aResizeKeepsThePlayerPlayingWhereItWas later grows it to 600 by 1066,
    // about the same proportions, to force drawing at a larger scale.
    window.resize(400, 711);
    renderer->setGeometry(window.rect());
    // Shown before returning, so pages rendered into it are laid out and visible at once.
    window.show();
    return renderer;
}

class PlayerTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test; the application-wide state set up here is
    // shared by every test below.
    void initTestCase()
    {
        S::load(QStringLiteral("en"));
        Theme::apply(*qApp);
    }

    // A drag shows the slider's value at once without seeking, and only the release sends a single
    // seek.
    void draggingShowsThePositionAtOnceAndSeeksOnRelease()
    {
        RecordingHost host;
        ExhibitPlayer view(QStringLiteral("/a.mp3"), QStringLiteral("/project"), &host, 1.0);
        view.resize(360, 120);
        view.show();
        Player *player = view.player();
        // Waits for the first status reply. Its 300000 ms duration shows as 05:00, which also
        // means the track has been loaded.
        QTRY_COMPARE(player->durationText(), QStringLiteral("05:00"));
        // The track's path is joined to the project folder, "/project" plus "/a.mp3".
        QCOMPARE(host.calls.first(), QStringLiteral("load /project/a.mp3"));

        QSlider *slider = player->slider();
        // Marks the slider as held, as a user drag does, so moving it must not seek yet.
        slider->setSliderDown(true);
        // 90000 ms is 90 seconds, shown as 01:30.
        slider->setSliderPosition(90000);
        QCOMPARE(player->positionText(), QStringLiteral("01:30"));
        // Positions reported during the drag do not move the thumb back.
        QTest::qWait(120);
        // During the wait, status replies still report position 0 because no seek has been sent,
        // yet the text must stay at 01:30.
        QCOMPARE(player->positionText(), QStringLiteral("01:30"));
        QVERIFY(!host.calls.contains(QStringLiteral("seek 90000")));
        // Releasing sends the seek, and the host stores 90000, so later status replies agree with
        // the thumb.
        slider->setSliderDown(false);
        QTRY_VERIFY(host.calls.contains(QStringLiteral("seek 90000")));
        QCOMPARE(player->positionText(), QStringLiteral("01:30"));
    }

    // Each button's icon must follow what was sent: play and pause alternate, speed cycles and the
    // speaker toggles.
    void buttonsShowTheStateTheySend()
    {
        RecordingHost host;
        ExhibitPlayer view(QStringLiteral("/a.mp3"), QStringLiteral("/project"), &host, 1.0);
        view.resize(360, 120);
        view.show();
        Player *player = view.player();
        QTRY_COMPARE(player->durationText(), QStringLiteral("05:00"));
        QCOMPARE(Player::iconOf(player->playButton()), QStringLiteral("play"));
        player->playButton()->click();
        // Polled, because the icon may change only after the state round-trip completes.
        QTRY_COMPARE(Player::iconOf(player->playButton()), QStringLiteral("pause"));
        player->playButton()->click();
        QTRY_COMPARE(Player::iconOf(player->playButton()), QStringLiteral("play"));

        QStringList speeds;
        for (int i = 0; i < 4; ++i) {
            player->speedButton()->click();
            // For i == 0, value(-1) is out of range and yields the default 1x icon, so the first
            // click must leave 1x. Every later click must differ from the icon recorded just
            // before it.
            QTRY_VERIFY(Player::iconOf(player->speedButton())
                != speeds.value(i - 1, Player::speedIcon(Speed::speed1)));
            speeds << Player::iconOf(player->speedButton());
        }
        // Four clicks bring the speed back to 1x, and four distinct icons show that the cycle has
        // exactly four speeds.
        QCOMPARE(speeds.last(), Player::speedIcon(Speed::speed1));
        QCOMPARE(QSet<QString>(speeds.begin(), speeds.end()).size(), 4);

        // volume-high and phone-in-talk are the two icons the speaker button alternates between.
        QCOMPARE(Player::iconOf(player->speakerButton()), QStringLiteral("volume-high"));
        player->speakerButton()->click();
        QTRY_COMPARE(Player::iconOf(player->speakerButton()), QStringLiteral("phone-in-talk"));
        player->speakerButton()->click();
        QTRY_COMPARE(Player::iconOf(player->speakerButton()), QStringLiteral("volume-high"));
    }

    // Showing a different exhibit keeps the player when the track path matches and replaces it
    // otherwise.
    void theSameTrackKeepsItsPlayerAnotherTrackGetsItsOwn()
    {
        QTemporaryDir project;
        RecordingHost host;
        QWidget window;
        Renderer *renderer = phoneIn(window, host);
        // Renders the exhibit in the given language against the project, lets events settle, and
        // returns the header's player. It returns nullptr when the content is not a
        // GuideScrollPage or has no header.
        const auto show = [&](const ConstructorCompleteExhibitModel &exhibit, const char *tag) {
            renderer->showState(RenderExhibit{{exhibit, QString::fromLatin1(tag)}}, project.path());
            settle();
            auto *page = qobject_cast<GuideScrollPage *>(renderer->screenContent());
            return page && page->header() ? page->header()->player() : nullptr;
        };
        ExhibitPlayer *first = show(sampleExhibit(std::nullopt, QStringLiteral("/a.mp3")), "en");
        QVERIFY(first);
        first->player()->playButton()->click();
        // Waits until the state holder reports playing, so the later checks show that this state
        // survives.
        QTRY_COMPARE(first->bloc().state().state, PlayerState::playing);

        // Another exhibit text with the same track: the same player, still playing.
        auto renamed = sampleExhibit(QStringLiteral("/images/x.png"), QStringLiteral("/a.mp3"));
        // The same track with a different image brings back the very same object.
        QCOMPARE(show(renamed, "en"), first);
        QCOMPARE(first->bloc().state().state, PlayerState::playing);
        // Nothing was disposed, so the track was never stopped and reopened.
        QCOMPARE(host.disposed, 0);

        // Another track is loaded in a new player; the old one is released.
        ExhibitPlayer *second = show(sampleExhibit(std::nullopt, QStringLiteral("/b.mp3")), "en");
        QVERIFY(second && second != first);
        // The old player is released asynchronously, so the count is polled.
        QTRY_COMPARE(host.disposed, 1);
        QVERIFY(host.calls.contains(
            QStringLiteral("load ") + project.path() + QStringLiteral("/b.mp3")));

        // No audio in the language: the header goes and the sound stops.
        QCOMPARE(show(sampleExhibit(std::nullopt, QStringLiteral("/b.mp3")), "lv"), nullptr);
        // With the header gone, the second player is released as well, making two disposals in
        // all.
        QTRY_COMPARE(host.disposed, 2);
    }

    // A new size of the pane draws the page at the new scale; the player's state holder stays,
    // so the sound goes on where it was, at its speed.
    void aResizeKeepsThePlayerPlayingWhereItWas()
    {
        // The project folder the renderer resolves track paths against.
        QTemporaryDir project;
        RecordingHost host;
        // Status reports 01:30 from the start, so the position can be checked without a seek.
        host.position = 90000;
        QWidget window;
        Renderer *renderer = phoneIn(window, host);
        renderer->showState(RenderExhibit{{sampleExhibit(std::nullopt, QStringLiteral("/a.mp3")),
                                QStringLiteral("en")}},
            project.path());
        settle();
        const auto page
            = [renderer] { return qobject_cast<GuideScrollPage *>(renderer->screenContent()); };
        QVERIFY(page() && page()->header());
        ExhibitPlayer *shown = page()->header()->player();
        // Watched, not owned: a new player would take the old state holder away.
        const QPointer<AudioBloc> bloc = &shown->bloc();
        shown->player()->playButton()->click();
        // One click from 1x gives 1.25x, the first step of the speed cycle.
        shown->player()->speedButton()->click();
        QTRY_COMPARE(bloc->state().state, PlayerState::playing);
        QTRY_COMPARE(bloc->state().speed, Speed::speed1_25);
        QTRY_COMPARE(shown->player()->positionText(), QStringLiteral("01:30"));
        // Kept to show that the header is drawn larger after the resize.
        const int headerHeight = page()->header()->maxExtent();
        // Only its address is kept, to tell a rebuilt body from the old one.
        const QWidget *body = page()->body();

        // Going from 400 to 600 wide gives a larger scale, so the header's maximum extent must
        // grow.
        renderer->resize(600, 1066);
        settle();
        // Built again at the new scale...
        QVERIFY(page() && page()->header());
        QVERIFY(page()->body() != body);
        QVERIFY(page()->header()->maxExtent() > headerHeight);
        // ...with the same state holder, still playing where it was, at its speed.
        QVERIFY(bloc);
        QCOMPARE(&page()->header()->player()->bloc(), bloc.data());
        QCOMPARE(bloc->state().state, PlayerState::playing);
        QCOMPARE(bloc->state().speed, Speed::speed1_25);
        Player *player = page()->header()->player()->player();
        QCOMPARE(player->positionText(), QStringLiteral("01:30"));
        QCOMPARE(Player::iconOf(player->playButton()), QStringLiteral("pause"));
        QCOMPARE(Player::iconOf(player->speedButton()), Player::speedIcon(Speed::speed1_25));
        QCOMPARE(host.disposed, 0);
        // Exactly one load and no pause means the track was neither reopened nor interrupted.
        QCOMPARE(host.calls.filter(QStringLiteral("load ")).size(), 1);
        QVERIFY(!host.calls.contains(QStringLiteral("pause")));
    }

    // Without a messenger the track cannot be opened, so the view must disable its controls and
    // show a brief message.
    void anUnplayableTrackDisablesThePlayerWithABriefMessage()
    {
        QWidget window;
        window.resize(400, 300);
        // No host services at all: nothing can be played.
        auto *view = new ExhibitPlayer(
            QStringLiteral("/a.mp3"), QStringLiteral("/p"), nullptr, 1.0, &window);
        view->resize(360, 120);
        window.show();
        QTRY_VERIFY(!view->player()->playButton()->isEnabled());
        QVERIFY(!view->player()->slider()->isEnabled());
        // The duration text the view shows when there is no host to ask.
        QCOMPARE(view->player()->durationText(), QStringLiteral("00:15"));
        // The message is looked up on the window, the view's parent, and may appear later, so it
        // is polled.
        QTRY_VERIFY(BriefMessage::current(&window));
        QCOMPARE(BriefMessage::current(&window)->text(), S().audioCannotBePlayed());
    }
};

VELKO_TEST_MAIN(PlayerTest)

} // namespace tst_player
} // namespace
#include "tst_player.moc"
