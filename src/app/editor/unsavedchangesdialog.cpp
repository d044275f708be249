/*
 * Builds the three-button question over a window and turns its outcome into a Choice. Each button
 * ends the dialog with its own enum value through done(), and ask() awaits the frame's run() and
 * maps whatever code comes back. The question is kept as LocalizedText rather than a string, so
 * retranslate() can redo it together with the button texts.
 */
#include "unsavedchangesdialog.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace velko {

UnsavedChangesDialog::UnsavedChangesDialog(LocalizedText question, QWidget *anyWidgetInWindow)
    : DialogFrame(anyWidgetInWindow)
    , m_questionText(std::move(question))
    , m_question(new QLabel)
    , m_save(new QPushButton)
    , m_discard(new QPushButton)
    , m_cancel(new QPushButton)
{
    setObjectName(QStringLiteral("unsavedChangesDialog"));
    m_question->setObjectName(QStringLiteral("unsavedQuestion"));
    m_save->setObjectName(QStringLiteral("saveChangesButton"));
    m_discard->setObjectName(QStringLiteral("discardChangesButton"));
    m_cancel->setObjectName(QStringLiteral("cancelLeavingButton"));
    m_save->setDefault(true);
    connect(m_save, &QPushButton::clicked, this, [this] { done(Save); });
    connect(m_discard, &QPushButton::clicked, this, [this] { done(Discard); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { done(Cancel); });

    setQuestionContent(m_question, 20, {m_save, m_discard, m_cancel});
    retranslate();
}

QCoro::Task<UnsavedChangesDialog::Choice> UnsavedChangesDialog::ask(
    QWidget *anyWidgetInWindow, LocalizedText question)
{
    // The dialog is built here and shown by run(); the caller only ever sees the mapped choice,
    // never the dialog.
    auto *dialog = new UnsavedChangesDialog(std::move(question), anyWidgetInWindow);
    QCoro::Task<int> shown = dialog->run();
    const int result = co_await shown;
    // Rejected (Escape, a click beside the box) is Cancel, which is also 0.
    co_return result == Save || result == Discard ? Choice(result) : Cancel;
}

void UnsavedChangesDialog::changeEvent(QEvent *event)
{
    // On a language change the question and all three button texts are reset before the frame
    // handles the event as well.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    DialogFrame::changeEvent(event);
}

void UnsavedChangesDialog::retranslate()
{
    const S s;
    m_question->setText(localized(m_questionText));
    m_save->setText(s.save());
    m_discard->setText(s.discardChanges());
    m_cancel->setText(s.cancel());
}

} // namespace velko
