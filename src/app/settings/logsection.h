#pragma once

#include <QWidget>

namespace velko {

class DividerWithText;
class LogFile;
class MicroCopy;
class PickerWidget;

// The settings' section on the log: where the file lies, and a button that copies its last
// lines to the clipboard for a message to support.
class LogSection : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kCopiedLines = 200;

    explicit LogSection(QWidget *parent = nullptr);
    PickerWidget *picker() const { return m_picker; }
    // Puts the log's last lines on the clipboard and says so; says the log is empty otherwise.
    void copyLastLines();

protected:
    void changeEvent(QEvent *event) override;

private:
    void showTexts();

    LogFile *m_log;
    DividerWithText *m_title;
    MicroCopy *m_note;
    PickerWidget *m_picker;
};

} // namespace velko
