/*
 * Runs the platform's file and folder choosers as awaitable tasks, with one process-wide override
 * that, when set, answers every request at once instead. The three public entry points only build
 * a Request; run either hands it to the override or configures a window-modal QFileDialog, awaits
 * its finished signal and returns the first selected path.
 */
#include "nativedialogs.h"

#include <QCoroSignal>
#include <QFileDialog>
#include <QPointer>

namespace velko {

namespace {
NativeDialogs::Override &currentOverride()
{
    // An empty function means no override; clearOverride restores that state.
    static NativeDialogs::Override answer;
    return answer;
}
} // namespace

void NativeDialogs::setOverride(Override answer)
{
    currentOverride() = std::move(answer);
}

void NativeDialogs::clearOverride()
{
    currentOverride() = nullptr;
}

QCoro::Task<std::optional<QString>> NativeDialogs::chooseFolder(QWidget *parent)
{
    // Fields in order: kind, title, startDirectory, suggestedName, nameFilters.
    return run(parent, Request{Request::Folder, {}, {}, {}, {}});
}

QCoro::Task<std::optional<QString>> NativeDialogs::openFile(QWidget *parent, const QString &title,
    const QString &startDirectory, const QStringList &nameFilters)
{
    return run(parent, Request{Request::OpenFile, title, startDirectory, {}, nameFilters});
}

QCoro::Task<std::optional<QString>> NativeDialogs::saveFile(QWidget *parent, const QString &title,
    const QString &suggestedName, const QString &startDirectory)
{
    return run(parent, Request{Request::SaveFile, title, startDirectory, suggestedName, {}});
}

QCoro::Task<std::optional<QString>> NativeDialogs::run(QWidget *parent, Request request)
{
    // The override's answer is returned without showing any dialog.
    if (currentOverride())
        co_return currentOverride()(request);

    // Held by QPointer because the parent may be destroyed, taking the dialog with it, while the
    // task waits.
    QPointer<QFileDialog> dialog = new QFileDialog(parent, request.title, request.startDirectory);
    // The dialog must outlive finished so its selection can still be read; it is deleted later
    // below.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    switch (request.kind) {
    case Request::Folder:
        dialog->setFileMode(QFileDialog::Directory);
        dialog->setOption(QFileDialog::ShowDirsOnly);
        break;
    case Request::OpenFile:
        dialog->setFileMode(QFileDialog::ExistingFile);
        // Empty filters leave the dialog's default, which shows all files.
        if (!request.nameFilters.isEmpty())
            dialog->setNameFilters(request.nameFilters);
        break;
    case Request::SaveFile:
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->selectFile(request.suggestedName);
        break;
    }
    dialog->setWindowModality(Qt::WindowModal);
    // open rather than exec, so the event loop keeps running while the coroutine waits.
    dialog->open();
    const auto result = co_await qCoro(dialog.data(), &QDialog::finished);
    if (!dialog)
        co_return std::nullopt;
    std::optional<QString> chosen;
    // An accepted dialog with no selection still gives nothing.
    if (result == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
        chosen = dialog->selectedFiles().constFirst();
    dialog->deleteLater();
    co_return chosen;
}

} // namespace velko
