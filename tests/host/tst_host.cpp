#include "mainwindow.h"
#include "suiteregistry.h"
#include "windowplacement.h"

#include "core/platform/pluginregistry.h"
#include "core/platform/standarddirectories.h"
#include "app/root/velkoconstructor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_host {

class HostTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The window's settings box goes to a throw-away data location.
        QStandardPaths::setTestModeEnabled(true);
        QApplication::setApplicationName(QStringLiteral("VelkoConstructorHostTest"));
    }

    void init()
    {
        QSettings settings;
        settings.remove(QStringLiteral("window"));
    }

    void placeIsKeptAcrossStarts_data()
    {
        QTest::addColumn<QPoint>("moveBy"); // from the top left corner of the first screen
        QTest::addColumn<bool>("kept");
        QTest::newRow("on the screen") << QPoint(40, 30) << true;
        QTest::newRow("off every screen") << QPoint(20000, 15000) << false;
        QTest::newRow("above every screen") << QPoint(0, -5000) << false;
    }

    // The window comes back where it was closed, and a place no screen shows falls back to the
    // window's own place.
    void placeIsKeptAcrossStarts()
    {
        QFETCH(QPoint, moveBy);
        QFETCH(bool, kept);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QRect described;
        QRect closedAt;
        {
            velko::PluginRegistry registry;
            MainWindow window(registry);
            described = window.geometry();
            window.show();
            QTRY_VERIFY(window.findChild<velko::VelkoConstructor *>());
            window.move(screen.topLeft() + moveBy);
            closedAt = window.geometry();
            QCloseEvent close;
            QApplication::sendEvent(&window, &close);
            QVERIFY(close.isAccepted());
        }
        velko::PluginRegistry registry;
        MainWindow window(registry);
        if (kept) {
            QCOMPARE(window.geometry().topLeft(), closedAt.topLeft());
            QCOMPARE(window.geometry().size(), closedAt.size());
        } else {
            QCOMPARE(window.geometry(), described);
        }
    }

    void reachable_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<bool>("reachable");
        const QRect laptop(0, 0, 1920, 1080);
        const QRect leftOfIt(-2560, 0, 2560, 1440);
        QTest::newRow("inside") << QRect(100, 100, 1200, 800) << QList<QRect>{laptop} << true;
        QTest::newRow("title bar showing at the bottom")
            << QRect(300, 1000, 1200, 800) << QList<QRect>{laptop} << true;
        QTest::newRow("a sliver at the bottom")
            << QRect(300, 1060, 1200, 800) << QList<QRect>{laptop} << false;
        QTest::newRow("a sliver at the right")
            << QRect(1900, 100, 1200, 800) << QList<QRect>{laptop} << false;
        QTest::newRow("on a screen unplugged since")
            << QRect(-2000, 100, 1200, 800) << QList<QRect>{laptop} << false;
        QTest::newRow("on the second screen")
            << QRect(-2000, 100, 1200, 800) << QList<QRect>{laptop, leftOfIt} << true;
        QTest::newRow("no screen") << QRect(100, 100, 1200, 800) << QList<QRect>{} << false;
    }

    void reachable()
    {
        QFETCH(QRect, frame);
        QFETCH(QList<QRect>, screens);
        QFETCH(bool, reachable);
        QCOMPARE(WindowPlacement::isReachable(frame, screens), reachable);
    }

    void standardDirectoriesAnswerOverTheirChannel()
    {
        velko::PluginRegistry registry;
        MainWindow window(registry);
        QVERIFY(registry.registeredPlugins().contains(QStringLiteral("StandardDirectoriesPlugin")));
        QCOMPARE(velko::StandardDirectories(registry).applicationSupportDirectory(),
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        QVERIFY(registry.send(QStringLiteral("no/such/channel"), QByteArray("x")).isEmpty());
    }

    void windowKeepsItsDescribedFrameWhenTheContentArrives()
    {
        velko::PluginRegistry registry;
        MainWindow window(registry);
        const QRect described = window.geometry();
        QCOMPARE(described.size(), QSize(1440, 900));
        QCOMPARE(window.windowTitle(), QStringLiteral("Velko Constructor"));
        window.show();
        QTRY_VERIFY(window.findChild<velko::VelkoConstructor *>());
        QCOMPARE(window.geometry().size(), described.size());
    }

    void closingTheWindowEndsTheApplication()
    {
        QVERIFY(QApplication::quitOnLastWindowClosed());
        velko::PluginRegistry registry;
        auto *window = new MainWindow(registry);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        QTRY_VERIFY(window->findChild<velko::VelkoConstructor *>());
        // The application's own loop must end when the window closes; a watchdog ends it with
        // a failure code otherwise.
        QTimer::singleShot(0, window, &QWidget::close);
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
        watchdog.start(10000);
        QCOMPARE(QApplication::exec(), 0);
    }
};

VELKO_TEST_MAIN(HostTest)

} // namespace tst_host
} // namespace
#include "tst_host.moc"
