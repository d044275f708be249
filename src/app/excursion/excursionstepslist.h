#pragma once

#include "core/documents/constructorpartialexcursionstep.h"
#include "core/documents/constructorpartialexhibitmodel.h"
#include "core/documents/constructorpartialroutemodel.h"

#include <QWidget>

#include <functional>

namespace velko {

class ReorderableList;
class ReorderableTile;

// An excursion's steps as rows the author drags into order or deletes (after confirming). A row
// shows the step's kind by its handle icon and the exhibit's or route's alias as its title.
class ExcursionStepsList : public QWidget
{
    Q_OBJECT

public:
    // onReorder gets the old position and the new one counted before the step is taken out;
    // onDelete the position of a step whose deletion the author confirmed.
    ExcursionStepsList(std::function<void(int oldPosition, int newPosition)> onReorder,
        std::function<void(int position)> onDelete, QWidget *parent = nullptr);

    void setSteps(const QList<ConstructorPartialExcursionStep> &steps,
        const QList<ConstructorPartialExhibitModel> &exhibits,
        const QList<ConstructorPartialRouteModel> &routes);

    int count() const;
    ReorderableTile *tile(int position) const;
    ReorderableList *list() const { return m_list; }

private:
    void askToDelete(int position);

    std::function<void(int, int)> m_onReorder;
    std::function<void(int)> m_onDelete;
    ReorderableList *m_list;
    QList<ConstructorPartialExcursionStep> m_steps;
};

} // namespace velko
