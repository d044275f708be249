#pragma once

#include "core/documents/constructorpartialadditionalmodulemodel.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QWidget>

#include <functional>

namespace velko {

class FormModel;
class ModuleForm;
class ReorderableList;

// The modules of an exhibit in the order shown, each in its form for the selected language: a
// reorderable list of expandable rows. Row i shows the module at place order[i] of modules, in
// that place's form. Dragging a row reports the move as the old position and the new one counted
// before the move; a row's delete button reports its position. A module added while the list is
// shown is scrolled into view with the focus in its first field.
class AdditionalModulesList : public QWidget
{
    Q_OBJECT

public:
    using OnMoved = std::function<void(int oldIndex, int newIndex)>;
    using OnDelete = std::function<void(int position)>;

    AdditionalModulesList(
        QString language, OnMoved onMoved, OnDelete onDelete, QWidget *parent = nullptr);

    // Shows the modules in order, keeping the rows (and their expansion) of modules shown
    // before; forms holds one form per entry of modules. Newly added modules open expanded.
    void setModules(const QList<PartialModulePtr> &modules, const QList<FormModel *> &forms,
        const QList<int> &order);

    QString language() const { return m_language; }
    int count() const;
    ModuleForm *moduleForm(int position) const;
    ReorderableList *list() const { return m_list; }
    // The places in modules of the expanded rows, so a rebuilt list opens them again.
    QSet<int> expandedPlaces() const;
    void setExpandedPlaces(const QSet<int> &places) { m_expanded = places; }

private:
    void bringIntoView(ModuleForm *row);

    QString m_language;
    OnMoved m_onMoved;
    OnDelete m_onDelete;
    ReorderableList *m_list;
    QHash<int, ModuleForm *> m_rows;
    QSet<int> m_expanded;
    int m_knownModules = -1;
};

} // namespace velko
