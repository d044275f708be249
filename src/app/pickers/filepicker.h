#pragma once

#include "app/widgets/localizedtext.h"
#include "core/media/mediacopy.h"

#include <QCoroTask>
#include <QIcon>
#include <QWidget>

#include <functional>
#include <optional>

namespace velko {

class PickerWidget;

// Chooses an asset file inside the project folder. The native chooser opens in the project
// folder; a file inside it is stored as its path below the folder ("/images/hall.jpg"), shown at
// once and handed to onChosen; a file it does not accept goes, as a full path, to onRejected and
// is not stored.
//
// A picker of a kind of media (setMediaKind) also takes that kind of file dropped on it: the
// field is marked while one is dragged over it, and a drag of anything else is refused as it
// enters. A file outside the project folder, dropped or chosen, is offered to be copied into it
// (MediaCopyDialog::bringIn); the copy is what gets stored. Without a kind, a file outside the
// folder goes to onRejected.
class FilePicker : public QWidget
{
    Q_OBJECT

public:
    using OnPath = std::function<void(const QString &path)>;

    FilePicker(LocalizedText buttonText, LocalizedText placeholder, const QIcon &icon,
        const QString &error, OnPath onChosen, OnPath onRejected, QWidget *parent = nullptr);

    // The stored path shown; the placeholder stands while it is empty.
    void setPath(const QString &storedPath);
    QString path() const { return m_path; }
    void setError(const QString &error);
    // Which files the picker takes (by full path); any other goes to onRejected. All by default.
    void setAccepts(std::function<bool(const QString &path)> accepts);
    // The chooser's filters (see NativeDialogs::Request::nameFilters), made when it opens so
    // that they follow the interface language.
    void setNameFilters(std::function<QStringList()> nameFilters);
    // Takes files of that kind only, from the chooser (with its filters) and by drops, and
    // offers to copy one from outside the project folder into it.
    void setMediaKind(MediaCopy::Kind kind);
    std::optional<MediaCopy::Kind> mediaKind() const { return m_kind; }

    // What the button does. Needs the project folder: without one it throws std::logic_error,
    // as the editors that hold pickers exist only while a folder is set.
    void pick();

    // Takes a file (a full path) as if chosen in the chooser. Needs the project folder: without
    // one, nothing happens.
    void take(const QString &path);

    PickerWidget *pickerWidget() const { return m_picker; }

protected:
    void changeEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QCoro::Task<> choose(QString projectFolder);
    QCoro::Task<> takeFile(QString projectFolder, QString path);
    std::optional<QString> projectFolder() const;
    void showPath();

    LocalizedText m_buttonText;
    LocalizedText m_placeholder;
    OnPath m_onChosen;
    OnPath m_onRejected;
    std::function<bool(const QString &path)> m_accepts;
    std::function<QStringList()> m_nameFilters;
    std::optional<MediaCopy::Kind> m_kind;
    QString m_path;
    PickerWidget *m_picker;
};

} // namespace velko
