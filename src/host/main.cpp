#include "firstframeprobe.h"
#include "mainwindow.h"

#include "core/platform/pluginregistry.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Velko"));
    QApplication::setApplicationName(QStringLiteral("VelkoConstructor"));
    QApplication::setApplicationDisplayName(QStringLiteral("Velko Constructor"));
    // Closing the window ends the process.
    QApplication::setQuitOnLastWindowClosed(true);

    velko::PluginRegistry registry;
    MainWindow window(registry);
    // Benchmarks time the start to the first painted frame; users never set this.
    if (qEnvironmentVariableIsSet("VELKO_BENCH_FIRST_FRAME"))
        new FirstFrameProbe(window.centralWidget());
    window.show();
    // A window manager gives a new window the focus; without one (a kiosk, a bare X session)
    // the window asks for it, so the keyboard works from the start.
    window.activateWindow();
    return application.exec();
}
