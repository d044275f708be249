/*
 * Makes a margin-free column and points the loader at libApp.so in the library folder next to the
 * executable. On the first event-loop turn it resolves the library's creation function and adds
 * the widget that function returns.
 */
#include "appview.h"

#include "core/platform/pluginregistry.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {
using CreateApp = QWidget *(*)(velko::BinaryMessenger *, QWidget *);
}

AppView::AppView(velko::PluginRegistry &registry, QWidget *parent)
    : QWidget(parent)
    , m_registry(registry)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_library.setFileName(
        QCoreApplication::applicationDirPath() + QStringLiteral("/../" VELKO_LIBDIR "/libApp.so"));
    // Deferred so that the plug-ins registered after this constructor are in the registry before
    // the library receives it.
    QTimer::singleShot(0, this, &AppView::start);
}

void AppView::start()
{
    auto create = reinterpret_cast<CreateApp>(m_library.resolve("velko_app_create"));
    if (!create)
        qFatal("Cannot load the UI library: %s", qPrintable(m_library.errorString()));
    layout()->addWidget(create(&m_registry, this));
}
