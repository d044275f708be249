#pragma once

#include "core/editor/listitemevents.h"
#include "core/excursion/excursionbloc.h"

#include <QUndoCommand>

#include <memory>
#include <optional>
#include <type_traits>

namespace velko {

// Deleting or duplicating an item of an editor's list, as a command of the list's undo stack.
// The state holder does the work and fills a record of it; undoing puts back what the record
// holds, over the lists as they are by then. For exhibits and routes the excursion editor is told
// too, so the steps it holds follow (it keeps its own record).
//
// Deleting: redo takes the item out, undo puts it back at its place. Duplicating: the first redo
// appends the copy, undo takes the copy out, a later redo puts it back.
template <typename Bloc> class ListItemCommand : public QUndoCommand
{
public:
    using Model = typename std::remove_cvref_t<
        decltype(std::declval<const Bloc &>().workingList())>::value_type;
    enum class Change { deletion, duplication };

    // excursions: the excursion editor, for items that steps name as stepKind.
    ListItemCommand(Bloc &bloc, ExcursionBloc *excursions,
        std::optional<ExcursionStepKind> stepKind, Change change, int position, const QString &text)
        : QUndoCommand(text)
        , m_bloc(bloc)
        , m_excursions(stepKind ? excursions : nullptr)
        , m_stepKind(stepKind.value_or(ExcursionStepKind::exhibit))
        , m_change(change)
        , m_position(position)
    { }

    void redo() override
    {
        if (m_change == Change::deletion) {
            takeOut(m_position);
        } else if (!m_made) {
            m_made = true;
            m_bloc.add(DuplicateListItemRequested<Model>{m_position, m_record});
        } else {
            putBack();
        }
    }

    void undo() override
    {
        if (m_change == Change::deletion)
            putBack();
        else
            takeOut(m_record->position);
    }

private:
    void takeOut(int position)
    {
        m_bloc.add(DeleteListItemRequested<Model>{position, m_record});
        if (m_excursions)
            m_excursions->add(StepTargetRemoved{m_stepKind, position, m_steps});
    }

    void putBack()
    {
        // Handled after the take-out, which filled the record.
        m_bloc.add(RestoreListItemRequested<Model>{m_record});
        if (m_excursions) {
            const int position = m_change == Change::deletion ? m_position : m_record->position;
            m_excursions->add(StepTargetRestored{m_stepKind, position, m_steps});
        }
    }

    Bloc &m_bloc;
    ExcursionBloc *m_excursions;
    ExcursionStepKind m_stepKind;
    Change m_change;
    int m_position;
    bool m_made = false;
    ListItemRecordPtr<Model> m_record = std::make_shared<ListItemRecord<Model>>();
    std::shared_ptr<ExcursionStepsRecord> m_steps = std::make_shared<ExcursionStepsRecord>();
};

} // namespace velko
