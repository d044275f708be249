/*
 * Exercises the desktop host: the window keeping its place across starts, the rule for whether a
 * saved frame is still reachable, plugin channels, the window's first size and title, the service
 * options on the command line (both parsed in-process and by launching the built program),
 * publication to a locally started guide service, and quitting when the window closes. Slots share
 * QSettings and the data location under a test-mode application name. init clears the "window"
 * group so each slot starts with no saved place.
 */
#include "goldenproject.h"
#include "guideserviceprocess.h"
#include "mainwindow.h"
#include "serviceaddressplugin.h"
#include "suiteregistry.h"
#include "testsupport.h"
#include "windowplacement.h"

#include "core/platform/pluginregistry.h"
#include "core/platform/standarddirectories.h"
#include "app/root/appcontext.h"
#include "app/widgets/servicebanner.h"
#include "app/root/velkoconstructor.h"
#include "core/exporter/exporterbloc.h"
#include "core/l10n/s.h"
#include "core/service/apiurl.h"
#include "core/settings/settingsbox.h"
#include "core/utils/logfile.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCommandLineParser>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// The suite's names, apart from those of the suites compiled in the same batch.
namespace {
namespace tst_host {

using namespace Qt::StringLiterals;
namespace goldenproject = velko::test::goldenproject;

// Runs the built program with the arguments to its end; its exit code and standard error.
std::pair<int, QString> runVelko(const QStringList &arguments)
{
    // Waits up to 30 s. On a timeout the process is killed and the result is -1 with empty error
    // text; a crash also gives -1 instead of its exit code.
    QProcess process;
    process.start(QStringLiteral(VELKO_BINARY_DIR "/bin/velko"), arguments);
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return {-1, QString()};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
        QString::fromLocal8Bit(process.readAllStandardError())};
}

// Sends the event and waits until the state holder is in a state of kind T; null after a time.
template <typename T> const T *sendAndWaitFor(velko::ExporterBloc &bloc, const auto &event)
{
    // The event goes in first, then the state is polled for up to 60 s. The lambda keeps the
    // pointer it finds, so the caller gets the matching state itself, or null.
    bloc.add(event);
    const T *found = nullptr;
    velko::test::waitFor([&] { return (found = std::get_if<T>(&bloc.state())) != nullptr; }, 60000);
    return found;
}

class HostTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The window's settings box goes to a throw-away data location.
        QStandardPaths::setTestModeEnabled(true);
        // A separate name keeps this suite's QSettings and data folder apart from those of the
        // real program.
        QApplication::setApplicationName(QStringLiteral("VelkoConstructorHostTest"));
    }

    void init()
    {
        QSettings settings;
        // Forgets any place an earlier slot saved, so every window starts from its described
        // frame.
        settings.remove(QStringLiteral("window"));
    }

    void placeIsKeptAcrossStarts_data()
    {
        QTest::addColumn<QPoint>("moveBy"); // from the top left corner of the first screen
        QTest::addColumn<bool>("kept");
        QTest::newRow("on the screen") << QPoint(40, 30) << true;
        // Both rows lie far beyond any ordinary screen, so no screen can show the saved place.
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
            // Waits until the content root exists, so the window is fully built before it is moved
            // and closed.
            QTRY_VERIFY(window.findChild<velko::VelkoConstructor *>());
            window.move(screen.topLeft() + moveBy);
            closedAt = window.geometry();
            QCloseEvent close;
            // The close event is sent straight to the window and must be accepted, as a real close
            // would be.
            QApplication::sendEvent(&window, &close);
            QVERIFY(close.isAccepted());
        }
        velko::PluginRegistry registry;
        // The second window is never shown; the geometry it takes at construction is what gets
        // checked.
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
        // The laptop screen sits at the origin, and the second screen lies to its left at negative
        // x.
        const QRect laptop(0, 0, 1920, 1080);
        const QRect leftOfIt(-2560, 0, 2560, 1440);
        QTest::newRow("inside") << QRect(100, 100, 1200, 800) << QList<QRect>{laptop} << true;
        // At y 1000, 80 px of the frame's top still lie on the 1080 px screen and this counts as
        // reachable; at y 1060 only 20 px remain and it does not. At x 1900 the same 20 px case
        // arises on the right.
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
        // Without any screen, no frame is reachable.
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
        // Building the window registers the plugins. A channel nobody registered answers with an
        // empty reply.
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
        // The size and title the window describes itself with before it is shown; showing it and
        // loading the content must not resize it.
        QCOMPARE(described.size(), QSize(1440, 900));
        QCOMPARE(window.windowTitle(), QStringLiteral("Velko Constructor"));
        window.show();
        QTRY_VERIFY(window.findChild<velko::VelkoConstructor *>());
        QCOMPARE(window.geometry().size(), described.size());
    }

    void serviceOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("baseUrl"); // empty when refused
        QTest::addColumn<QString>("message");
        // An empty baseUrl column means the options must be refused with the message; otherwise
        // the address must be accepted. The trailing slash of an accepted address is dropped.
        QTest::newRow("none") << QStringList() << velko::apiURL << QString();
        QTest::newRow("another service")
            << QStringList{u"--service"_s, u"https://staging.example.org/"_s}
            << u"https://staging.example.org"_s << QString();
        QTest::newRow("an empty address")
            << QStringList{u"--service="_s} << QString() << u"--service: the address is empty"_s;
        QTest::newRow("an unreadable PEM file")
            << QStringList{u"--service"_s, u"https://staging.example.org"_s, u"--ca-file"_s,
                   u"/nonexistent/ca.pem"_s}
            << QString() << u"--ca-file: cannot read /nonexistent/ca.pem"_s;
    }

    void serviceOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, baseUrl);
        QFETCH(QString, message);
        QCommandLineParser parser;
        ServiceAddressPlugin::addOptions(parser);
        QVERIFY(parser.parse(QStringList{u"velko"_s} + arguments));
        // read yields either an address or an error text. std::get on the wrong alternative
        // throws, which fails the row.
        const auto address = ServiceAddressPlugin::read(parser);
        if (baseUrl.isEmpty())
            QCOMPARE(std::get<QString>(address), message);
        else
            QCOMPARE(std::get<velko::ServiceAddress>(address).baseUrl, baseUrl);
    }

    void wrongServiceStopsTheProgram_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        // Plain http is refused, and the message quotes the address given.
        QTest::newRow("plain http") << QStringList{u"--service"_s, u"http://staging.example.org"_s}
                                    << u"velko: --service: \"http://staging.example.org\""_s;
        QTest::newRow("a PEM file that is not there") << QStringList{u"--ca-file"_s,
            u"/nonexistent/ca.pem"_s} << u"velko: --ca-file: cannot read /nonexistent/ca.pem"_s;
    }

    // The program ends at once, naming what is wrong, rather than open on the build's service.
    void wrongServiceStopsTheProgram()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        // Runs the real built program, so the check covers its own exit path: code 2, with error
        // text beginning "velko: ".
        const auto [code, error] = runVelko(arguments);
        QCOMPARE(code, 2);
        QVERIFY2(error.startsWith(message), qPrintable(error));
    }

    void otherServiceIsShownAndPublishedTo_data()
    {
        QTest::addColumn<bool>("other");
        QTest::newRow("the build's service") << false;
        QTest::newRow("a service named at the start") << true;
    }

    // The window names the service given on the command line and its publications go there;
    // without one it shows nothing and keeps the build's.
    void otherServiceIsShownAndPublishedTo()
    {
        QFETCH(bool, other);
        QTemporaryDir dir;
        const QString project = dir.filePath(u"project"_s);
        // The test project is created in the temporary folder, and the app's data location is
        // pointed at it through ASSET_DIRECTORY before any window opens.
        QVERIFY(goldenproject::create(project));
        velko::SettingsBox(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
            .put(u"ASSET_DIRECTORY"_s, project);
        GuideServiceProcess service(
            goldenproject::kMuseumId, goldenproject::kMuseumKey, dir.filePath(u"service"_s));
        // A guide service is started locally for the test museum, and its certificate is written
        // as a PEM file so the client can be told to trust it.
        QVERIFY2(service.start(), qPrintable(service.lastError()));
        const QString caFile = dir.filePath(u"service.pem"_s);
        QVERIFY(service.writeCaFile(caFile));

        QCommandLineParser parser;
        ServiceAddressPlugin::addOptions(parser);
        // Without the options, the parser yields the build's own address, velko::apiURL.
        const QStringList arguments = other
            ? QStringList{u"velko"_s, u"--service"_s, service.baseUrl(), u"--ca-file"_s, caFile}
            : QStringList{u"velko"_s};
        QVERIFY(parser.parse(arguments));
        const auto address = ServiceAddressPlugin::read(parser);
        QVERIFY(std::holds_alternative<velko::ServiceAddress>(address));

        velko::PluginRegistry registry;
        // The address plugin is registered before the window is built, so the window sees the
        // address from its start.
        ServiceAddressPlugin::registerWith(registry.registrarForPlugin(u"ServiceAddressPlugin"_s),
            std::get<velko::ServiceAddress>(address));
        MainWindow window(registry);
        window.show();
        velko::VelkoConstructor *root = nullptr;
        QTRY_VERIFY((root = window.findChild<velko::VelkoConstructor *>()));
        auto *banner = window.findChild<velko::ServiceBanner *>();
        velko::ExporterBloc &bloc = root->context().exporterBloc();
        // On the build's service, no banner is shown, and the slot stops here without publishing
        // anything.
        if (!other) {
            QVERIFY(!banner);
            QCOMPARE(bloc.serviceBaseUrl(), velko::apiURL);
            return;
        }
        QVERIFY(banner);
        QTRY_VERIFY(banner->isVisible());
        QCOMPARE(banner->text(), velko::S().publishingToOtherServer(service.baseUrl()));
        QVERIFY(banner->text().contains(service.baseUrl()));

        // Only log entries written after this mark are counted.
        const int mark = service.logMark();
        // The publication runs in three steps: start the exporter to get the excursion list, ask
        // to upload the first excursion to get a confirmation, then send the event the
        // confirmation carries to finish. The service must then have received exactly one
        // document.
        const auto *list
            = sendAndWaitFor<velko::ExporterExcursionsList>(bloc, velko::InitExporter{velko::S()});
        QVERIFY(list);
        const auto *confirmation = sendAndWaitFor<velko::ExportConfirmationState>(bloc,
            velko::UploadingDataInitializationAsked{{list->excursions.constFirst()}, velko::S()});
        QVERIFY(confirmation);
        QVERIFY(sendAndWaitFor<velko::ExportComplete>(bloc, confirmation->onConfirmation));
        QCOMPARE(service.logEntries(u"document"_s, mark).size(), 1);
        // The run is in the log of the data location, naming the service.
        const QString log
            = QString::fromUtf8(velko::test::fileContent(root->context().logFile()->path()));
        QVERIFY2(log.contains(u"publication: started: museum 42 to "_s + service.baseUrl()),
            qPrintable(log));
        QVERIFY2(log.contains(u"publication: published: "_s), qPrintable(log));
    }

    void closingTheWindowEndsTheApplication()
    {
        QVERIFY(QApplication::quitOnLastWindowClosed());
        velko::PluginRegistry registry;
        // The window is created on the heap and set to delete itself on close, so closing it
        // leaves no window behind.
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
        // exec returns 0 only if closing the last window ended the loop; the watchdog's exit(1)
        // makes a loop that never ends fail instead of hang.
        QCOMPARE(QApplication::exec(), 0);
    }
};

VELKO_TEST_MAIN(HostTest)

} // namespace tst_host
} // namespace
#include "tst_host.moc"
