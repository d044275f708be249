#include "velkoconstructor.h"

#include "appcontext.h"
#include "common/editorpage.h"
#include "frame/velkoconstructorframe.h"
#include "l10n/s.h"
#include "platform/standarddirectories.h"
#include "settings/settingsbox.h"
#include "theme/theme.h"

#include <QApplication>
#include <QCloseEvent>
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

void VelkoConstructor::showEvent(QShowEvent *event)
{
    // The window is the host's (or this root itself): its close is asked about here.
    if (window() != m_watchedWindow) {
        if (m_watchedWindow)
            m_watchedWindow->removeEventFilter(this);
        m_watchedWindow = window();
        m_watchedWindow->installEventFilter(this);
    }
    QWidget::showEvent(event);
}

bool VelkoConstructor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watchedWindow && event->type() == QEvent::Close && !m_mayClose) {
        if (!EditorPage::hasUnsavedChangesIn(this))
            return false;
        event->ignore();
        if (!m_closing)
            closeWhenLeft();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

QCoro::Task<> VelkoConstructor::closeWhenLeft()
{
    const QPointer<VelkoConstructor> self(this);
    m_closing = true;
    QCoro::Task<bool> asking = EditorPage::confirmLeavingAll(this);
    const bool leave = co_await asking;
    if (!self)
        co_return;
    m_closing = false;
    if (!leave || !m_watchedWindow)
        co_return;
    m_mayClose = true;
    m_watchedWindow->close();
}

} // namespace velko

QWidget *velko_app_create(velko::BinaryMessenger *messenger, QWidget *parent)
{
    return new velko::VelkoConstructor(*messenger, parent);
}
