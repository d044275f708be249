#pragma once

#include "app/widgets/localizedtext.h"

#include <QCoroTask>
#include <QIcon>
#include <QWidget>

#include <functional>

namespace velko {

class PickerWidget;

// Chooses an asset file inside the project folder. The native chooser opens in the project
// folder; a file inside it is stored as its path below the folder ("/images/hall.jpg"), shown at
// once and handed to onChosen; a file anywhere else goes, as a full path, to onRejected and is
// not stored.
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

    // What the button does. Needs the project folder: without one it throws std::logic_error,
    // as the editors that hold pickers exist only while a folder is set.
    void pick();

    PickerWidget *pickerWidget() const { return m_picker; }

protected:
    void changeEvent(QEvent *event) override;

private:
    QCoro::Task<> choose(QString projectFolder);
    void showPath();

    LocalizedText m_buttonText;
    LocalizedText m_placeholder;
    OnPath m_onChosen;
    OnPath m_onRejected;
    std::function<bool(const QString &path)> m_accepts;
    std::function<QStringList()> m_nameFilters;
    QString m_path;
    PickerWidget *m_picker;
};

} // namespace velko
