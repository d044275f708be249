#pragma once

#include "app/widgets/dialogframe.h"
#include "app/widgets/localizedtext.h"

class QLabel;
class QPushButton;

namespace velko {

// Asks what becomes of unsaved changes before they would be dropped: the question and three
// buttons, "Save", "Discard" and "Cancel". Escape or a click beside the box is Cancel.
class UnsavedChangesDialog : public DialogFrame
{
    Q_OBJECT

public:
    enum Choice { Cancel, Save, Discard };

    UnsavedChangesDialog(LocalizedText question, QWidget *anyWidgetInWindow);

    // Opens the dialog over the widget's window and waits for the author's choice.
    static QCoro::Task<Choice> ask(QWidget *anyWidgetInWindow, LocalizedText question);

    QLabel *question() const { return m_question; }
    QPushButton *saveButton() const { return m_save; }
    QPushButton *discardButton() const { return m_discard; }
    QPushButton *cancelButton() const { return m_cancel; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    LocalizedText m_questionText;
    QLabel *m_question;
    QPushButton *m_save;
    QPushButton *m_discard;
    QPushButton *m_cancel;
};

} // namespace velko
