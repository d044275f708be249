#include "mainwindow.h"

#include "appview.h"
#include "generatedpluginregistrant.h"
#include "ui_mainwindow.h"
#include "windowplacement.h"

#include <QCloseEvent>
#include <QSettings>

MainWindow::MainWindow(velko::PluginRegistry &registry, QWidget *parent)
    : QMainWindow(parent)
    , m_ui(new Ui::MainWindow)
{
    m_ui->setupUi(this);
    // The view starts App once the event loop runs, after the services below are registered.
    auto *view = new AppView(registry, this);
    const QRect frame = geometry();
    setCentralWidget(view);
    // Installing the content must not resize or move the window.
    setGeometry(frame);
    QSettings settings;
    WindowPlacement::restore(this, settings);
    registerGeneratedPlugins(registry);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Reached only once the window may close: the application asks about unsaved work first.
    QSettings settings;
    WindowPlacement::save(this, settings);
    QMainWindow::closeEvent(event);
}

MainWindow::~MainWindow()
{
    delete m_ui;
}
