#include "filepicker.h"

#include "nativedialogs.h"
#include "pickerwidget.h"
#include "app/root/appcontext.h"
#include "core/settings/settingsbloc.h"
#include "core/utils/paths.h"

#include <QEvent>
#include <QPointer>
#include <QVBoxLayout>

#include <stdexcept>

namespace velko {

FilePicker::FilePicker(LocalizedText buttonText, LocalizedText placeholder, const QIcon &icon,
    const QString &error, OnPath onChosen, OnPath onRejected, QWidget *parent)
    : QWidget(parent)
    , m_buttonText(std::move(buttonText))
    , m_placeholder(std::move(placeholder))
    , m_onChosen(std::move(onChosen))
    , m_onRejected(std::move(onRejected))
    , m_picker(new PickerWidget(icon, {}, error, localized(m_buttonText), [this] { pick(); }))
{
    setObjectName(QStringLiteral("filePicker"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_picker);
    showPath();
}

void FilePicker::setPath(const QString &storedPath)
{
    m_path = storedPath;
    showPath();
}

void FilePicker::setError(const QString &error)
{
    m_picker->setError(error);
}

void FilePicker::setAccepts(std::function<bool(const QString &path)> accepts)
{
    m_accepts = std::move(accepts);
}

void FilePicker::setNameFilters(std::function<QStringList()> nameFilters)
{
    m_nameFilters = std::move(nameFilters);
}

void FilePicker::pick()
{
    const std::optional<QString> folder
        = AppContext::of(this).settingsBloc().state().assetsDirectory();
    if (!folder)
        throw std::logic_error("an asset is picked while no project folder is set");
    choose(*folder);
}

QCoro::Task<> FilePicker::choose(QString projectFolder)
{
    QPointer<FilePicker> self = this;
    const QStringList filters = m_nameFilters ? m_nameFilters() : QStringList();
    // Named, not a temporary of the co_await: GCC 12 may destroy those twice.
    QCoro::Task<std::optional<QString>> dialog
        = NativeDialogs::openFile(this, S().chooseFileForMuseum(), projectFolder, filters);
    const std::optional<QString> chosen = co_await dialog;
    if (!self || !chosen || chosen->isEmpty())
        co_return;
    const QString path = convertPathToPosix(*chosen);
    const QString stored = relativeAssetPath(projectFolder, path);
    if (stored.isEmpty() || (m_accepts && !m_accepts(path))) {
        if (m_onRejected)
            m_onRejected(path);
        co_return;
    }
    setPath(stored);
    if (m_onChosen)
        m_onChosen(stored);
}

void FilePicker::showPath()
{
    m_picker->setLabel(m_path.isEmpty() ? localized(m_placeholder) : m_path);
}

void FilePicker::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_picker->setButtonText(localized(m_buttonText));
        showPath();
    }
    QWidget::changeEvent(event);
}

} // namespace velko
