#pragma once

#include "screenshotmessenger.h"

#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class QWidget;

namespace velko {
class VelkoConstructor;
}

// One window of the tool, 1600×1000 and shown, on a scratch data folder whose settings already
// hold the interface language and, when given, the project folder.
class ScreenshotWindow
{
public:
    ScreenshotWindow(const QString &language, const QString &projectFolder = {});
    ~ScreenshotWindow();

    velko::VelkoConstructor &root() { return *m_root; }
    // Shows the tab and returns its page, made on first showing; null when there is none.
    QWidget *openTab(int index, int settleMs = 300);
    // Lets the window settle, then saves what it shows.
    void save(const QString &output, const QString &name, int settleMs = 100);

private:
    QTemporaryDir m_data;
    ScreenshotMessenger m_messenger;
    std::unique_ptr<velko::VelkoConstructor> m_root;
};

// Writes OUTPUT/NAME.png and prints its path, or says on standard error that it could not.
void savePicture(const QImage &image, const QString &output, const QString &name);
