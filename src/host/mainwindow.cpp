#include "mainwindow.h"

#include "appview.h"
#include "generatedpluginregistrant.h"
#include "ui_mainwindow.h"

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
    registerGeneratedPlugins(registry);
}

MainWindow::~MainWindow()
{
    delete m_ui;
}
