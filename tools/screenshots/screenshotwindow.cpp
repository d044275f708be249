/*
 * Opens a full application window on a throwaway data folder. The constructor writes the language
 * and an optional project folder into that folder's settings, then builds the root with a
 * messenger that serves the same folder as the standard directory. openTab and save pump events
 * with QTest::qWait, so pages get built and painted before they are returned or grabbed.
 * savePicture is the common writer used by the other screen files.
 */
#include "screenshotwindow.h"

#include "app/frame/lazypage.h"
#include "app/frame/velkoconstructorframe.h"
#include "app/root/velkoconstructor.h"
#include "core/settings/settingsbox.h"

#include <QDir>
#include <QTabWidget>
#include <QTest>

#include <cstdio>

ScreenshotWindow::ScreenshotWindow(const QString &language, const QString &projectFolder)
    : m_messenger(m_data.path())
{
    {
        // The settings box lives in an inner scope, so it is gone before the root is built on the
        // same folder. m_data is declared before m_messenger, so its path exists when the
        // messenger is initialised.
        velko::SettingsBox box(m_data.path());
        box.put(QStringLiteral("LANGUAGE"), language);
        if (!projectFolder.isEmpty())
            box.put(QStringLiteral("ASSET_DIRECTORY"), projectFolder);
    }
    m_root = std::make_unique<velko::VelkoConstructor>(m_messenger);
    m_root->resize(1600, 1000);
    m_root->show();
    QTest::qWait(300);
}

ScreenshotWindow::~ScreenshotWindow() = default;

QWidget *ScreenshotWindow::openTab(int index, int settleMs)
{
    QTabWidget *tabs = m_root->frame()->tabs();
    // An index outside the tab range gives null rather than changing tabs.
    if (index < 0 || index >= tabs->count())
        return nullptr;
    tabs->setCurrentIndex(index);
    QTest::qWait(settleMs);
    auto *lazy = qobject_cast<velko::LazyPage *>(tabs->widget(index));
    // A LazyPage builds its content only on demand; ensureContent returns that content. Any other
    // tab widget is returned as it is.
    return lazy ? lazy->ensureContent() : tabs->widget(index);
}

void ScreenshotWindow::save(const QString &output, const QString &name, int settleMs)
{
    // The wait comes before the grab so pending layout and paint events are already applied.
    QTest::qWait(settleMs);
    savePicture(m_root->grab().toImage(), output, name);
}

void savePicture(const QImage &image, const QString &output, const QString &name)
{
    const QString path = QDir(output).filePath(name + QStringLiteral(".png"));
    // Failure goes to standard error and success to standard output. The caller gets no status
    // either way.
    if (!image.save(path))
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    else
        std::printf("%s\n", qPrintable(path));
}
