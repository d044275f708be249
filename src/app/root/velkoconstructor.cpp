#include "velkoconstructor.h"

#include "appcontext.h"
#include "frame/velkoconstructorframe.h"
#include "l10n/s.h"
#include "platform/standarddirectories.h"
#include "settings/settingsbox.h"
#include "theme/theme.h"

#include <QApplication>
#include <QVBoxLayout>

#include <stdexcept>

namespace velko {

VelkoConstructor::VelkoConstructor(BinaryMessenger &messenger, QWidget *parent)
    : QWidget(parent)
{
    const QString dataDirectory = StandardDirectories(messenger).applicationSupportDirectory();
    if (dataDirectory.isEmpty())
        throw std::runtime_error("the standard data location is not available");
    m_box = std::make_unique<SettingsBox>(dataDirectory);

    // The application's own texts start in English and then follow the settings.
    S::load(QStringLiteral("en"));
    if (auto *application = qobject_cast<QApplication *>(QCoreApplication::instance()))
        Theme::apply(*application);

    m_context = new AppContext(*m_box, this, this);
    m_context->setMessenger(&messenger);
    setProperty("velkoAppContext", QVariant::fromValue(static_cast<void *>(m_context)));
    setObjectName(QStringLiteral("velkoConstructor"));
    setAutoFillBackground(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_frame = new VelkoConstructorFrame(this);
    layout->addWidget(m_frame);
}

VelkoConstructor::~VelkoConstructor()
{
    // Views go before the state holders they watch.
    delete m_frame;
    delete m_context;
}

} // namespace velko

QWidget *velko_app_create(velko::BinaryMessenger *messenger, QWidget *parent)
{
    return new velko::VelkoConstructor(*messenger, parent);
}
