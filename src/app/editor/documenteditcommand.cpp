/*
 * Implements one undo step that holds two document values and the editor's restore and compare
 * functions. The edit is already applied when the step is pushed, so redo skips its first call;
 * undo and later redos restore through the editor.
 */
#include "documenteditcommand.h"

namespace velko {

namespace {
// The one kind of command that merges; the merge key tells which ones do.
constexpr int kMergingId = 0x7E11;
} // namespace

DocumentEditCommand::DocumentEditCommand(
    LocalizedText name, std::any before, std::any after, Document document, QString mergeKey)
    : m_name(std::move(name))
    , m_before(std::move(before))
    , m_after(std::move(after))
    , m_document(std::move(document))
    , m_mergeKey(std::move(mergeKey))
{
    setText(this->name());
}

void DocumentEditCommand::undo()
{
    m_document.restore(m_before);
}

void DocumentEditCommand::redo()
{
    if (m_done)
        m_document.restore(m_after);
    m_done = true;
}

int DocumentEditCommand::id() const
{
    // Every keyed command shares one id, so QUndoStack offers them to mergeWith, which then
    // demands equal keys; -1 means never merge.
    return m_mergeKey.isEmpty() ? -1 : kMergingId;
}

bool DocumentEditCommand::mergeWith(const QUndoCommand *other)
{
    const auto *later = dynamic_cast<const DocumentEditCommand *>(other);
    if (!later || later->m_mergeKey != m_mergeKey)
        return false;
    m_after = later->m_after;
    // If merged keystrokes bring the document back to where it started, the step becomes obsolete
    // and QUndoStack drops it.
    setObsolete(m_document.same(m_before, m_after));
    return true;
}

} // namespace velko
