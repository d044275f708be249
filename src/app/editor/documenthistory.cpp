/*
 * Records an editor's document changes as DocumentEditCommands, with m_known as the document the
 * last step left. valueEdited and documentChanged compare the current document with m_known and
 * push a step from it to the new one. Typing steps carry a merge key made from a run counter and
 * the field. The counter advances on the pause timer, on any focus change, on any other step and
 * on a restore. Restoring sets m_restoring so its own changes are ignored, and m_awaited so that
 * states on the way are skipped.
 */
#include "documenthistory.h"

#include <QApplication>
#include <QUndoStack>

namespace velko {

DocumentHistory::DocumentHistory(QUndoStack *stack, Editor editor, QObject *parent)
    : QObject(parent)
    , m_stack(stack)
    , m_editor(std::move(editor))
{
    m_pause.setSingleShot(true);
    m_pause.setInterval(kTypingPause);
    connect(&m_pause, &QTimer::timeout, this, &DocumentHistory::endTyping);
    // A focus change anywhere in the application ends the run.
    connect(qApp, &QApplication::focusChanged, this, &DocumentHistory::endTyping);
}

void DocumentHistory::reset()
{
    m_stack->clear();
    m_known = m_editor.current();
    m_awaited.reset();
    endTyping();
}

void DocumentHistory::endTyping()
{
    ++m_typingRun;
    m_pause.stop();
}

void DocumentHistory::valueEdited(const QString &field, FormModel::Edit edit)
{
    // There is nothing to compare with before a document is known, and an edit made during a
    // restore comes from undo or redo itself.
    if (m_restoring || !m_known.has_value())
        return;
    m_awaited.reset();
    std::any now = m_editor.current();
    if (!now.has_value())
        return;
    if (edit == FormModel::Edit::Typing) {
        // With run 3 and field "title en" the key is "3/title en". Keystrokes merge while neither
        // part changes, and restarting the timer keeps the run alive while typing goes on.
        push(&S::editTyping, std::move(now), QStringLiteral("%1/%2").arg(m_typingRun).arg(field));
        m_pause.start();
        return;
    }
    endTyping();
    push(edit == FormModel::Edit::FileChoice ? LocalizedText(&S::editChooseFile)
                                             : LocalizedText(&S::editChoose),
        std::move(now));
}

void DocumentHistory::documentChanged()
{
    if (m_restoring)
        return;
    std::any now = m_editor.current();
    if (m_awaited.has_value()) {
        // While undoing several steps at once, states before the restored one arrive first and are
        // ignored. Only the awaited document, or no document, is adopted.
        if (!now.has_value() || m_editor.document.same(now, m_awaited)) {
            m_awaited.reset();
            m_known = std::move(now);
        }
        return;
    }
    // Opening or closing a document is no edit; the new document just becomes the known one.
    if (!now.has_value() || !m_known.has_value()) {
        m_known = std::move(now);
        return;
    }
    if (m_editor.document.same(m_known, now)) {
        m_known = std::move(now);
        return;
    }
    endTyping();
    LocalizedText name = m_editor.editName(m_known, now);
    push(std::move(name), std::move(now));
}

void DocumentHistory::push(LocalizedText name, std::any now, const QString &mergeKey)
{
    const DocumentEditCommand::Document document{
        [this](const std::any &document) { restore(document); }, m_editor.document.same};
    // before is the old m_known, and m_known becomes now, so the next comparison starts from this
    // step.
    std::any before = std::exchange(m_known, now);
    m_stack->push(new DocumentEditCommand(
        std::move(name), std::move(before), std::move(now), document, mergeKey));
}

void DocumentHistory::restore(const std::any &document)
{
    endTyping();
    m_restoring = true;
    m_known = document;
    m_editor.document.restore(document);
    m_restoring = false;
    // If the editor does not show the restored document yet, documentChanged waits for it.
    if (!m_editor.document.same(m_editor.current(), document))
        m_awaited = document;
}

} // namespace velko
