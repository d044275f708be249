// velko-screenshots OUTPUT_DIR: renders the main screens offscreen into PNG files.
#include "exhibitscreens.h"
#include "excursionscreenshots.h"
#include "mediaimportscreenshots.h"
#include "translationscreenshots.h"
#include "screenshotwindow.h"

#include "app/flags/flaggrid.h"
#include "app/scaling/velkoscreenutil.h"
#include "app/frame/lazypage.h"
#include "app/museum/constructormuseumpage.h"
#include "app/root/appcontext.h"
#include "app/routes/constructorroutepage.h"
#include "core/routes/routebloc.h"
#include "app/frame/velkoconstructorframe.h"
#include "app/root/velkoconstructor.h"
#include "core/utils/contentlanguages.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <functional>

namespace {

QString g_output;

void save(QWidget &widget, const QString &name)
{
    QTest::qWait(100);
    savePicture(widget.grab().toImage(), g_output, name);
}

void settingsPages(const QString &projectFolder)
{
    for (const QString &language :
        {QStringLiteral("en"), QStringLiteral("lv"), QStringLiteral("ru")}) {
        ScreenshotWindow window(language);
        window.save(g_output, QStringLiteral("settings-") + language);
        if (language == QStringLiteral("en")) {
            ScreenshotWindow withProject(language, projectFolder);
            withProject.save(g_output, QStringLiteral("frame-six-tabs"));
        }
    }
}

// Every content language's card, to see that each name renders in its own script.
void allFlags()
{
    velko::VelkoScreenUtil scope(QSizeF(1280, 1080),
        new velko::FlagGrid(velko::contentLanguageTags(), QStringLiteral("lv")));
    scope.setStyleSheet(QStringLiteral("background: black; color: white;"));
    scope.resize(1280, 760);
    scope.show();
    save(scope, QStringLiteral("flag-grid-all-languages"));
}

// A small project: a floor-plan picture, a museum with mistakes in it and two routes.
void writeEditorProject(const QString &folder)
{
    QDir(folder).mkpath(QStringLiteral("images"));
    QDir(folder).mkpath(QStringLiteral("texts"));
    QImage plan(900, 560, QImage::Format_RGB32);
    plan.fill(QColor(0xF2, 0xEF, 0xE6));
    QPainter painter(&plan);
    painter.setPen(QPen(QColor(0x44, 0x44, 0x44), 8));
    painter.setBrush(QColor(0xD6, 0xE4, 0xCF));
    painter.drawRect(40, 40, 380, 240);
    painter.setBrush(QColor(0xCF, 0xDD, 0xE8));
    painter.drawRect(420, 40, 440, 480);
    painter.setBrush(QColor(0xE8, 0xD9, 0xC0));
    painter.drawRect(40, 280, 380, 240);
    painter.end();
    plan.save(QDir(folder).filePath(QStringLiteral("images/hall.png")));
    const auto write = [&folder](const QString &name, const QByteArray &json) {
        QFile file(QDir(folder).filePath(QStringLiteral("texts/") + name));
        file.open(QIODevice::WriteOnly);
        file.write(json);
    };
    write(QStringLiteral("museum.json"),
        R"({"localization":["en","lv"],"formFields":{"MuseumID":"12a","Latitude":"56,95",)"
        R"("Longtitude":"24.1","MuseumName en":"Riga History Museum","MuseumName lv":"Rīgas )"
        R"(vēstures muzejs"}})");
    write(QStringLiteral("routes.json"),
        R"([{"localizations":["en","lv"],"formFields":{"RouteAlias":"Hall to the tower",)"
        R"("RouteText en":"Leave the hall through the north door and climb the stairs.",)"
        R"("RouteText lv":"Izejiet no zāles pa ziemeļu durvīm un kāpiet pa kāpnēm.",)"
        R"("RoutePhoto":"/images/hall.png"}},{"localizations":[],"formFields":{}}])");
}

void editors(const QString &projectFolder)
{
    writeEditorProject(projectFolder);
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("lv")}) {
        ScreenshotWindow window(language, projectFolder);
        window.openTab(1);
        window.save(g_output, QStringLiteral("museum-errors-") + language);

        window.openTab(4);
        window.save(g_output, QStringLiteral("route-list-") + language);
        auto &routes = velko::AppContext::of(&window.root()).routeBloc();
        routes.add(velko::OpenRouteRequested{0});
        QTest::qWait(200);
        auto *page
            = window.root().frame()->tabs()->widget(4)->findChild<velko::ConstructorRoutePage *>();
        if (page)
            page->design();
        QTest::qWait(300);
        window.save(g_output, QStringLiteral("route-page-") + language);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: velko-screenshots OUTPUT_DIR\n");
        return 2;
    }
    g_output = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(g_output);
    // "velko-screenshots OUTPUT_DIR translations" renders the translation screens alone.
    if (argc > 2 && QByteArray(argv[2]) == "translations") {
        translationScreenshots(g_output);
        return 0;
    }
    // "velko-screenshots OUTPUT_DIR media" renders the media import table alone.
    if (argc > 2 && QByteArray(argv[2]) == "media") {
        mediaImportScreenshots(g_output);
        return 0;
    }
    QTemporaryDir scratch;
    const QString project = scratch.filePath(QStringLiteral("Riga History Museum"));
    QDir().mkpath(project);
    settingsPages(project);
    allFlags();
    editors(project);
    exhibitScreens(g_output, project);
    excursionScreenshots(g_output);
    translationScreenshots(g_output);
    mediaImportScreenshots(g_output);
    return 0;
}
