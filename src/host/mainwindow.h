#pragma once

#include <QMainWindow>

namespace velko {
class PluginRegistry;
}

namespace Ui {
class MainWindow;
}

// The one window. Its title comes from the interface description, and so do its size and
// position until the author has moved it: the place it was closed in is kept (WindowPlacement).
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(velko::PluginRegistry &registry, QWidget *parent = nullptr);
    ~MainWindow() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Ui::MainWindow *m_ui;
};
