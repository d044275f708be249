#include "mainwindow.h"
#include "suiteregistry.h"

#include "core/platform/pluginregistry.h"
#include "core/platform/standarddirectories.h"
#include "app/root/velkoconstructor.h"

#include <QApplication>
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
