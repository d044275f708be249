#pragma once

#include "app/widgets/localizedtext.h"

#include <QUndoCommand>

#include <any>
#include <functional>

namespace velko {

// One step of an editor's history: the document before and after the edit, each as the editor's
// own value, put back by the editor. The edit is already made when the command is pushed, so
// its first redo does nothing. Commands with the same merge key (the keystrokes in one field,
// until a pause or the focus leaves) make one step; a step whose document ends as it began
// drops out of the history.
class DocumentEditCommand : public QUndoCommand
{
public:
    // How the editor puts a document back and compares two of them.
    struct Document
    {
        std::function<void(const std::any &document)> restore;
        std::function<bool(const std::any &a, const std::any &b)> same;
    };

    DocumentEditCommand(LocalizedText name, std::any before, std::any after, Document document,
        QString mergeKey = {});

    // The step's name in the interface language now ("delete module").
    QString name() const { return localized(m_name); }
    const std::any &before() const { return m_before; }
    const std::any &after() const { return m_after; }

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;

private:
    LocalizedText m_name;
    std::any m_before;
    std::any m_after;
    Document m_document;
    QString m_mergeKey;
    bool m_done = false;
};

} // namespace velko
