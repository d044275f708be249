#pragma once

#include "app/widgets/localizedtext.h"
#include "core/form/formmodel.h"
#include "documenteditcommand.h"

#include <QObject>
#include <QTimer>

#include <any>
#include <chrono>

class QUndoStack;

namespace velko {

// The history of the document open in an editor, as steps on a QUndoStack. The editor tells how
// to take its document as it stands (its own value, nothing while none is open), compare two,
// put one back and name the change between two. A step is recorded whenever the document differs
// from the one the history knows: at once for a value the author gives in a form (the
// keystrokes in one field make one step until the author pauses or the focus moves), and when
// the state holder brings a changed document (a language, a module or a step added, deleted or
// moved; a pin placed or sized). Undo and redo put documents back through the editor; what
// their restoring changes is no new step.
class DocumentHistory : public QObject
{
    Q_OBJECT

public:
    // Typing in one field after a pause this long is a new step.
    static constexpr std::chrono::milliseconds kTypingPause{1000};

    struct Editor
    {
        std::function<std::any()> current;
        DocumentEditCommand::Document document;
        std::function<LocalizedText(const std::any &before, const std::any &after)> editName;
    };

    DocumentHistory(QUndoStack *stack, Editor editor, QObject *parent = nullptr);

    QUndoStack *stack() const { return m_stack; }
    // Undo or redo is putting a document back now.
    bool isRestoring() const { return m_restoring; }

    // Another document is open, or none: the history starts anew from it.
    void reset();
    // The author gave the field a value; field is unique among the document's forms.
    void valueEdited(const QString &field, FormModel::Edit edit);
    // The state holder's state came; the document may have changed.
    void documentChanged();
    // The typing step ends here; the next keystroke starts another one.
    void endTyping();

private:
    void restore(const std::any &document);
    void push(LocalizedText name, std::any now, const QString &mergeKey = {});

    QUndoStack *m_stack;
    Editor m_editor;
    // The document as the last step left it.
    std::any m_known;
    // The document undo or redo put back, until the state holder's state has come back with it:
    // the states on the way there (one per step undone at once) are no edits.
    std::any m_awaited;
    bool m_restoring = false;
    // Counts typing steps; a keystroke merges only into the step of the same count and field.
    int m_typingRun = 0;
    QTimer m_pause;
};

} // namespace velko
