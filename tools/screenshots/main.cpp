// velko-screenshots OUTPUT_DIR: renders the main screens offscreen into PNG files.
#include "screenshotmessenger.h"

#include "common/flaggrid.h"
#include "common/velkoscreenutil.h"
#include "frame/lazypage.h"
#include "frame/velkoconstructorframe.h"
#include "root/velkoconstructor.h"
#include "settings/settingsbox.h"
#include "utils/contentlanguages.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

QString g_output;

// One window on a scratch data folder whose box already holds the given settings.
std::unique_ptr<velko::VelkoConstructor> openWindow(const QTemporaryDir &data,
                                                    ScreenshotMessenger &messenger,
                                                    const QString &language,
                                                    const QString &projectFolder)
{
    {
        velko::SettingsBox box(data.path());
        box.put(QStringLiteral("LANGUAGE"), language);
        if (!projectFolder.isEmpty())
            box.put(QStringLiteral("ASSET_DIRECTORY"), projectFolder);
    }
    auto root = std::make_unique<velko::VelkoConstructor>(messenger);
    root->resize(1600, 1000);
    root->show();
    QTest::qWait(150);
    return root;
}

void save(QWidget &widget, const QString &name)
{
    QTest::qWait(100);
    const QString path = QDir(g_output).filePath(name + QStringLiteral(".png"));
    if (!widget.grab().save(path))
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    else
        std::printf("%s\n", qPrintable(path));
}

void settingsPages(const QString &projectFolder)
{
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("lv"), QStringLiteral("ru")}) {
        QTemporaryDir data;
        ScreenshotMessenger messenger(data.path());
        auto root = openWindow(data, messenger, language, {});
        save(*root, QStringLiteral("settings-") + language);
        if (language == QStringLiteral("en")) {
            QTemporaryDir projectData;
            ScreenshotMessenger projectMessenger(projectData.path());
            auto withProject = openWindow(projectData, projectMessenger, language, projectFolder);
            save(*withProject, QStringLiteral("frame-six-tabs"));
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
    QTemporaryDir scratch;
    const QString project = scratch.filePath(QStringLiteral("Riga History Museum"));
    QDir().mkpath(project);
    settingsPages(project);
    allFlags();
    return 0;
}
