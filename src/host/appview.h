#pragma once

#include <QLibrary>
#include <QWidget>

namespace velko {
class PluginRegistry;
}

// Loads the UI library App and shows the content it creates.
class AppView : public QWidget
{
    Q_OBJECT

public:
    AppView(velko::PluginRegistry &registry, QWidget *parent = nullptr);

private:
    void start();

    velko::PluginRegistry &m_registry;
    QLibrary m_library;
};
