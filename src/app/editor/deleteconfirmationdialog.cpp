/*
 * Asks for confirmation before a deletion, with a question label and confirm and cancel buttons
 * laid out by DialogFrame, and makes cancel the safe answer. Confirming accepts the dialog and
 * then runs the stored callback. Cancelling only rejects. Every visible text is set in
 * retranslate, which runs once here and again on each language change, so the question is kept as
 * a LocalizedText.
 */
#include "deleteconfirmationdialog.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace velko {

DeleteConfirmationDialog::DeleteConfirmationDialog(
    std::function<void()> onConfirmed, LocalizedText question, QWidget *anyWidgetInWindow)
    : DialogFrame(anyWidgetInWindow)
    , m_onConfirmed(std::move(onConfirmed))
    , m_questionText(std::move(question))
    , m_question(new QLabel)
    , m_confirm(new QPushButton)
    , m_cancel(new QPushButton)
{
    setObjectName(QStringLiteral("deleteConfirmationDialog"));
    m_question->setObjectName(QStringLiteral("deleteQuestion"));
    m_confirm->setObjectName(QStringLiteral("confirmDeleteButton"));
    m_cancel->setObjectName(QStringLiteral("cancelDeleteButton"));
    // accept() runs before the callback, so the dialog has already closed when it runs; an empty
    // callback is skipped.
    connect(m_confirm, &QPushButton::clicked, this, [this] {
        accept();
        if (m_onConfirmed)
            m_onConfirmed();
    });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    setQuestionContent(m_question, 24, {m_confirm, m_cancel});
    // Enter keeps what is there; deleting takes a deliberate choice.
    m_confirm->setAutoDefault(false);
    setSafeAnswer(m_cancel);
    retranslate();
}

void DeleteConfirmationDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    DialogFrame::changeEvent(event);
}

void DeleteConfirmationDialog::retranslate()
{
    const S s;
    m_question->setText(localized(m_questionText));
    m_confirm->setText(s.confirmDelete());
    m_cancel->setText(s.cancelDelete());
}

} // namespace velko
