#include "velkoconstructor.h"

#include "appcontext.h"
#include "app/editor/editorpage.h"
#include "app/frame/velkoconstructorframe.h"
#include "core/l10n/s.h"
#include "core/l10n/toolkittranslations.h"
#include "core/platform/binarymessenger.h"
#include "core/platform/standarddirectories.h"
#include "core/settings/settingsbox.h"
#include "core/settings/settingsboxerror.h"
#include "app/theme/theme.h"
#include "core/service/apiurl.h"
#include "core/service/serviceaddress.h"
#include "core/utils/logfile.h"
#include "app/widgets/servicebanner.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QVBoxLayout>

#include <stdexcept>

namespace velko {

VelkoConstructor::VelkoConstructor(BinaryMessenger &messenger, QWidget *parent)
    : QWidget(parent)
{
    const QString dataDirectory = StandardDirectories(messenger).applicationSupportDirectory();
    if (dataDirectory.isEmpty())
        throw std::runtime_error("the standard data location is not available");
    // The log first: what goes wrong from here on is kept for support.
    m_log = std::make_unique<LogFile>(dataDirectory, QStringLiteral("velko"));
    m_log->makeCurrent();
    m_box = std::make_unique<SettingsBox>(dataDirectory);

    // The application's own texts start in English and then follow the settings; Qt's own start
    // in the system's language and then follow the interface language.
    S::load(QStringLiteral("en"));
    ToolkitTranslations::load(ToolkitTranslations::systemLanguage());
    if (auto *application = qobject_cast<QApplication *>(QCoreApplication::instance()))
        Theme::apply(*application);

    m_context = new AppContext(*m_box, this, this);
    m_context->setMessenger(&messenger);
    m_context->setLogFile(m_log.get());
    m_context->setOtherService(
        ServiceAddress::fromMessage(messenger.send(ServiceAddress::kChannel, {})));
    setProperty("velkoAppContext", QVariant::fromValue(static_cast<void *>(m_context)));
    setObjectName(QStringLiteral("velkoConstructor"));
    setAutoFillBackground(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (const auto &other = m_context->otherService(); other && other->baseUrl != apiURL) {
        LogFile::info(QStringLiteral("service"),
            QStringLiteral("publications go to %1, not to the build's %2")
                .arg(other->baseUrl, apiURL));
        layout->addWidget(new ServiceBanner(other->baseUrl, this));
    }
    m_frame = new VelkoConstructorFrame(this);
    // The frame takes every spare pixel; the banner stays one line high.
    layout->addWidget(m_frame, 1);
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
    using namespace velko;
    try {
        return new VelkoConstructor(*messenger, parent);
    } catch (const SettingsBoxError &error) {
        // Start-up stops here, with a message the author can act on rather than a crash or a
        // window that forgets every choice. The system's language is all that is known yet.
        const QString language = ToolkitTranslations::systemLanguage();
        S::load(language);
        ToolkitTranslations::load(language);
        const S s;
        auto *box = new QMessageBox(QMessageBox::Critical, s.settingsLocationUnusableTitle(),
            s.settingsLocationUnusable(error.location(), error.reason()), QMessageBox::Ok, parent);
        box->setObjectName(QStringLiteral("settingsLocationUnusable"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(box, &QMessageBox::finished, qApp, [] { QCoreApplication::exit(1); });
        box->open();
        auto *empty = new QWidget(parent);
        empty->setObjectName(QStringLiteral("startupStopped"));
        return empty;
    }
}
