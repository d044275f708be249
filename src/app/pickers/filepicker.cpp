/*
 * Lets the author choose an asset file for a field. The button path (pick, then choose) awaits the
 * native chooser opened in the project folder, while take and drops hand a full path straight to
 * takeFile. takeFile checks the file with m_accepts and turns it into a path below the project
 * folder, bringing an outside file in through MediaCopyDialog when a media kind is set; the result
 * is shown through PickerWidget and then passed to onChosen. A drag is judged once as it enters,
 * and the PickerWidget's drop mark carries that verdict to the move, leave and drop handlers.
 */
#include "filepicker.h"

#include "mediacopydialog.h"
#include "nativedialogs.h"
#include "pickerwidget.h"
#include "app/root/appcontext.h"
#include "core/media/mediadrop.h"
#include "core/settings/settingsbloc.h"
#include "core/utils/assetfiletypes.h"
#include "core/utils/paths.h"

#include <QDragEnterEvent>
#include <QEvent>
#include <QMimeData>
#include <QPointer>
#include <QVBoxLayout>

#include <stdexcept>

namespace velko {

// m_picker is declared last among the members, so m_buttonText is already set when it is read
// here. The row starts with an empty label, and showPath at the end fills it with the placeholder.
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

// Overwrites any accepts test and name filters set earlier, so setAccepts or setNameFilters must
// come after this to change them. Drops are enabled only here, so a picker without a kind never
// receives them.
void FilePicker::setMediaKind(MediaCopy::Kind kind)
{
    m_kind = kind;
    const bool picture = kind == MediaCopy::Kind::Picture;
    m_accepts = picture ? &isPictureFile : &isAudioFile;
    m_nameFilters = picture ? &pictureFileFilters : &audioFileFilters;
    setAcceptDrops(true);
    showPath();
}

// AppContext::find may give null when the picker is not yet under a window with a context; that
// case, like an unset folder, yields nothing instead of throwing.
std::optional<QString> FilePicker::projectFolder() const
{
    AppContext *context = AppContext::find(this);
    return context ? context->settingsBloc().state().assetsDirectory() : std::nullopt;
}

void FilePicker::pick()
{
    const std::optional<QString> folder
        = AppContext::of(this).settingsBloc().state().assetsDirectory();
    if (!folder)
        throw std::logic_error("an asset is picked while no project folder is set");
    // The task is not kept: choose runs up to its first await before this returns, and the rest
    // resumes when the chooser closes.
    choose(*folder);
}

// Without a project folder a dropped or handed file is dropped silently, with neither callback
// called.
void FilePicker::take(const QString &path)
{
    if (const std::optional<QString> folder = projectFolder())
        takeFile(*folder, convertPathToPosix(path));
}

// The folder is taken by value so the coroutine owns its copy across the await. The QPointer lets
// the code after the await see that the picker was destroyed while the chooser was open.
QCoro::Task<> FilePicker::choose(QString projectFolder)
{
    QPointer<FilePicker> self = this;
    const QStringList filters = m_nameFilters ? m_nameFilters() : QStringList();
    // Named, not a temporary of the co_await: GCC 12 may destroy those twice.
    QCoro::Task<std::optional<QString>> dialog
        = NativeDialogs::openFile(this, S().chooseFileForMuseum(), projectFolder, filters);
    const std::optional<QString> chosen = co_await dialog;
    // A closed chooser gives nullopt; an empty selection is treated the same, and neither reaches
    // onRejected.
    if (!self || !chosen || chosen->isEmpty())
        co_return;
    co_await takeFile(projectFolder, convertPathToPosix(*chosen));
}

// Both strings are taken by value because the coroutine may suspend in the copy dialog, after the
// caller's strings are gone.
QCoro::Task<> FilePicker::takeFile(QString projectFolder, QString path)
{
    QPointer<FilePicker> self = this;
    QString stored = relativeAssetPath(projectFolder, path);
    // An empty stored path means the file is not below the project folder. It is rejected when the
    // accepts test fails, or when it is outside the folder and no kind allows copying it in; for
    // example, without a kind, a file from another disk goes to onRejected with its full path.
    if ((m_accepts && !m_accepts(path)) || (stored.isEmpty() && !m_kind)) {
        if (m_onRejected)
            m_onRejected(path);
        co_return;
    }
    // With a kind, an outside file is offered for copying; if the author declines or the copy
    // fails, the path stays as it was and neither callback runs.
    if (stored.isEmpty()) {
        QCoro::Task<std::optional<QString>> copy
            = MediaCopyDialog::bringIn(this, projectFolder, path, *m_kind);
        const std::optional<QString> copied = co_await copy;
        if (!self || !copied)
            co_return;
        stored = *copied;
    }
    // The path is set before onChosen so the callback already sees path() and the label updated.
    setPath(stored);
    if (m_onChosen)
        m_onChosen(stored);
}

void FilePicker::dragEnterEvent(QDragEnterEvent *event)
{
    // Only a file the picker would take shows the drop cursor.
    if (!m_kind || !MediaDrop::singleFileOf(event->mimeData(), *m_kind)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // This mark is the verdict dragMoveEvent relies on; dragLeaveEvent and dropEvent clear it.
    m_picker->setDropTarget(true);
}

void FilePicker::dragMoveEvent(QDragMoveEvent *event)
{
    // Reuses the entry verdict instead of reading the mime data again on every move.
    if (m_picker->isDropTarget())
        event->acceptProposedAction();
    else
        event->ignore();
}

void FilePicker::dragLeaveEvent(QDragLeaveEvent *event)
{
    m_picker->setDropTarget(false);
    QWidget::dragLeaveEvent(event);
}

void FilePicker::dropEvent(QDropEvent *event)
{
    // Cleared before any check so every way out of the drop leaves the line unmarked.
    m_picker->setDropTarget(false);
    // The mime data is checked again here; a file that fails this check is ignored like a refused
    // drag.
    const std::optional<QString> file
        = m_kind ? MediaDrop::singleFileOf(event->mimeData(), *m_kind) : std::nullopt;
    if (!file) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    take(*file);
}

void FilePicker::showPath()
{
    m_picker->setLabel(m_path.isEmpty() ? localized(m_placeholder) : m_path);
    // The drop hint is announced only when a kind is set, the only case in which drops are
    // enabled.
    m_picker->line()->setAccessibleDescription(m_kind ? S().dropFileHint() : QString());
}

void FilePicker::changeEvent(QEvent *event)
{
    // Both the button text and the placeholder are localized texts, so both are rebuilt in the new
    // language.
    if (event->type() == QEvent::LanguageChange) {
        m_picker->setButtonText(localized(m_buttonText));
        showPath();
    }
    QWidget::changeEvent(event);
}

} // namespace velko
