#pragma once

#include "app/widgets/dialogframe.h"
#include "app/widgets/localizedtext.h"

#include <functional>

class QLabel;
class QPushButton;

namespace velko {

// Asks before something is deleted: the question in large type and two buttons. "Yes, delete"
// runs the callback and closes; "No, don't delete" only closes, and has the focus and Enter when
// the question opens.
class DeleteConfirmationDialog : public DialogFrame
{
    Q_OBJECT

public:
    DeleteConfirmationDialog(
        std::function<void()> onConfirmed, LocalizedText question, QWidget *anyWidgetInWindow);

    QLabel *question() const { return m_question; }
    QPushButton *confirmButton() const { return m_confirm; }
    QPushButton *cancelButton() const { return m_cancel; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    std::function<void()> m_onConfirmed;
    LocalizedText m_questionText;
    QLabel *m_question;
    QPushButton *m_confirm;
    QPushButton *m_cancel;
};

} // namespace velko
