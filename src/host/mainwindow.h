#pragma once

#include <QMainWindow>

namespace velko {
class PluginRegistry;
}

namespace Ui {
class MainWindow;
}

// The one window. Its size, position and title come from the interface description.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(velko::PluginRegistry &registry, QWidget *parent = nullptr);
    ~MainWindow() override;

private:
    Ui::MainWindow *m_ui;
};
