#include "firstframeprobe.h"
#include "mainwindow.h"
#include "serviceaddressplugin.h"

#include "core/about/buildversion.h"
#include "core/platform/pluginregistry.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    // Answered before the application starts, so it needs no display.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("velko %s\n", qPrintable(velko::BuildVersion::text()));
        return 0;
    }
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Velko"));
    QApplication::setApplicationName(QStringLiteral("VelkoConstructor"));
    QApplication::setApplicationDisplayName(QStringLiteral("Velko Constructor"));
    // Closing the window ends the process.
    QApplication::setQuitOnLastWindowClosed(true);

    QCommandLineParser options;
    options.addHelpOption();
    ServiceAddressPlugin::addOptions(options);
    options.process(application);
    // A wrong address never falls back to the build's: publishing there would go unnoticed.
    const auto address = ServiceAddressPlugin::read(options);
    if (const QString *wrong = std::get_if<QString>(&address)) {
        std::fprintf(stderr, "velko: %s\n", qPrintable(*wrong));
        return 2;
    }

    velko::PluginRegistry registry;
    ServiceAddressPlugin::registerWith(
        registry.registrarForPlugin(QStringLiteral("ServiceAddressPlugin")),
        std::get<velko::ServiceAddress>(address));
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
