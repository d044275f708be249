/*
 * Shows an excursion's steps as reorderable tiles and turns drags and confirmed deletions into the
 * two callbacks, both with step positions. setSteps keeps a copy of the steps beside the tiles.
 * That copy lets a position reported by the list or by a tile's delete button be checked and
 * matched to a step's kind. A drag moves the copy at once and reports the move. A delete first
 * asks for confirmation and reports only once the author confirms.
 */
#include "excursionstepslist.h"

#include "app/editor/deleteconfirmationdialog.h"
#include "app/widgets/reorderablelist.h"
#include "app/widgets/reorderabletile.h"
#include "excursionsteptitle.h"

#include <QVBoxLayout>

namespace velko {

ExcursionStepsList::ExcursionStepsList(
    std::function<void(int, int)> onReorder, std::function<void(int)> onDelete, QWidget *parent)
    : QWidget(parent)
    , m_onReorder(std::move(onReorder))
    , m_onDelete(std::move(onDelete))
    , m_list(new ReorderableList)
{
    setObjectName(QStringLiteral("excursionStepsList"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_list);
    connect(m_list, &ReorderableList::moved, this, [this](int from, int to) {
        // A position outside the kept steps is ignored, so neither the steps nor the editor
        // change. Example: a drag of row 1 that ends at row 3 is passed on as (1, 4), while a drag
        // from row 3 up to row 1 stays (3, 1).
        if (from < 0 || from >= m_steps.size())
            return;
        // The list has already moved the row; keep the steps in the same order until the new
        // state arrives, so titles and deletions meanwhile name the right step.
        m_steps.move(from, to);
        // The editor counts the new position with the step still in place.
        if (m_onReorder)
            m_onReorder(from, from < to ? to + 1 : to);
    });
}

void ExcursionStepsList::setSteps(const QList<ConstructorPartialExcursionStep> &steps,
    const QList<ConstructorPartialExhibitModel> &exhibits,
    const QList<ConstructorPartialRouteModel> &routes)
{
    // The steps are replaced whole and every tile is built again, so any local move is overwritten
    // by the order the new state carries.
    m_steps = steps;
    m_list->clear();
    for (const ConstructorPartialExcursionStep &step : steps) {
        const ExcursionStepKind kind = step.excursionStepKind();
        m_list->addRow(new ReorderableTile(excursionStepIcon(kind),
            excursionStepTitle(kind, step.excursionIndex(), exhibits, routes),
            [this](int position) { askToDelete(position); }));
    }
}

int ExcursionStepsList::count() const
{
    return m_list->count();
}

ReorderableTile *ExcursionStepsList::tile(int position) const
{
    return qobject_cast<ReorderableTile *>(m_list->row(position));
}

void ExcursionStepsList::askToDelete(int position)
{
    // A position outside the kept steps opens no dialog.
    if (position < 0 || position >= m_steps.size())
        return;
    const bool exhibit = m_steps.at(position).excursionStepKind() == ExcursionStepKind::exhibit;
    auto *dialog = new DeleteConfirmationDialog(
        [onDelete = m_onDelete, position] {
            if (onDelete)
                onDelete(position);
        },
        exhibit ? LocalizedText(&S::deleteExhibitConfirmationQuestion)
                : LocalizedText(&S::deleteRouteConfirmationQuestion),
        this);
    dialog->open();
}

} // namespace velko
