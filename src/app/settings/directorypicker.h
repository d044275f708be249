#pragma once

#include "core/settings/settingsstate.h"

#include <QCoroTask>
#include <QWidget>

namespace velko {

class MicroCopy;
class PickerWidget;

// The note on what the project folder is, and the row that shows and changes it.
class DirectoryPicker : public QWidget
{
    Q_OBJECT

public:
    explicit DirectoryPicker(QWidget *parent = nullptr);
    PickerWidget *picker() const { return m_picker; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void show(const SettingsState &state);
    // Another folder drops every editor's form: unsaved changes are asked about first.
    QCoro::Task<> changeFolder();

    MicroCopy *m_note;
    PickerWidget *m_picker;
    SettingsState m_state;
};

} // namespace velko
