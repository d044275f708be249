/*
 * Keeps a reorderable list of module form rows in step with an exhibit's modules, reusing rows
 * across updates rather than building them again. setModules removes the rows whose place has left
 * the order, moves kept rows to their new position and creates rows for new places. Rows are kept
 * in m_rows, keyed by the module's place. m_expanded records which places are open, so that a
 * rebuilt list can open them again. m_knownModules tells a module added since the last call from
 * one that was there at the first showing.
 */
#include "additionalmoduleslist.h"

#include "additionalmodule.h"
#include "app/widgets/reorderablelist.h"
#include "app/scaling/velkoscreenutil.h"
#include "moduleform.h"

#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace velko {

AdditionalModulesList::AdditionalModulesList(
    QString language, OnMoved onMoved, OnDelete onDelete, QWidget *parent)
    : QWidget(parent)
    , m_language(std::move(language))
    , m_onMoved(std::move(onMoved))
    , m_onDelete(std::move(onDelete))
    , m_list(new ReorderableList)
{
    setObjectName(QStringLiteral("additionalModulesList"));
    m_list->setSpacing(12);
    // Rows are laid out against a 1280 x 1080 design.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new VelkoScreenUtil(QSizeF(1280, 1080), m_list));
    connect(m_list, &ReorderableList::moved, this, [this](int from, int to) {
        // The list reports where the row ended; the event counts the new place before the move.
        if (m_onMoved)
            m_onMoved(from, from < to ? to + 1 : to);
    });
}

void AdditionalModulesList::setModules(const QList<PartialModulePtr> &modules,
    const QList<FormModel *> &forms, const QList<int> &order)
{
    // m_knownModules is -1 until the first call, so modules present when the list first appears
    // never count as added: they neither open by default nor take the focus.
    const bool firstShowing = m_knownModules < 0;
    // Rows of modules no longer shown go.
    for (auto it = m_rows.begin(); it != m_rows.end();) {
        // A row is kept while its place is still in order, even when it moves; only a place
        // dropped from order loses its row and its expansion.
        if (!order.contains(it.key())) {
            m_expanded.remove(it.key());
            m_list->removeRow(m_list->indexOf(it.value()));
            it = m_rows.erase(it);
        } else {
            ++it;
        }
    }
    int shown = 0;
    for (int place : order) {
        // A place out of range of either list, or holding a null module, gets no row and takes up
        // no position.
        if (place < 0 || place >= modules.size() || place >= forms.size() || !modules.at(place))
            continue;
        // Rows are placed one by one at position shown, so after the loop row i matches the i-th
        // valid place of order. Example: order [2, 0] with kept rows for places 0 and 2 moves the
        // row of place 2 to position 0.
        ModuleForm *row = m_rows.value(place);
        if (row) {
            const int index = m_list->indexOf(row);
            if (index != shown)
                m_list->moveRow(index, shown);
        } else {
            row = AdditionalModule::create(
                modules.at(place)->kind(), forms.at(place), m_language, [this](int position) {
                    if (m_onDelete)
                        m_onDelete(position);
                });
            // A place at or beyond the previous module count is a module added since the last
            // call: with 3 known modules, place 3 is new and opens expanded and in view.
            const bool added = !firstShowing && place >= m_knownModules;
            row->setExpanded(added || m_expanded.contains(place));
            connect(row, &ReorderableExpansionTile::expandedChanged, this,
                [this, place](bool expanded) {
                    if (expanded)
                        m_expanded.insert(place);
                    else
                        m_expanded.remove(place);
                });
            // The place is recorded here as well as through the signal, so m_expanded matches the
            // row's first state whatever setExpanded emits.
            if (row->isExpanded())
                m_expanded.insert(place);
            m_list->insertRow(shown, row);
            m_rows.insert(place, row);
            if (added)
                bringIntoView(row);
        }
        ++shown;
    }
    // Counted over all modules, including places left out of order.
    m_knownModules = int(modules.size());
}

void AdditionalModulesList::bringIntoView(ModuleForm *row)
{
    // Once the row has its place: the page scrolls to it and its first field takes the focus,
    // so the author types on where they added it.
    const QPointer<ModuleForm> target(row);
    // The zero timer defers the work to the event loop; target becomes null if the row is deleted
    // before then, and nothing is done.
    QTimer::singleShot(0, this, [this, target] {
        if (!target)
            return;
        QWidget *field = nullptr;
        // Walks the focus chain from the row's children box until it wraps back to the box. It
        // takes the first widget inside the box that accepts Tab focus and is visible and enabled.
        for (QWidget *widget = target->childrenBox()->nextInFocusChain();
             widget && widget != target->childrenBox(); widget = widget->nextInFocusChain()) {
            if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(target)
                && widget->isEnabled() && target->childrenBox()->isAncestorOf(widget)) {
                field = widget;
                break;
            }
        }
        // Only the nearest enclosing scroll area is used. Its layout is activated first so the new
        // row's geometry is current before it scrolls to the row and then to the field. With no
        // focusable field, the row's expand button takes the focus.
        for (QWidget *up = parentWidget(); up; up = up->parentWidget()) {
            if (auto *scroll = qobject_cast<QScrollArea *>(up)) {
                if (scroll->widget() && scroll->widget()->layout())
                    scroll->widget()->layout()->activate();
                scroll->ensureWidgetVisible(target);
                if (field)
                    scroll->ensureWidgetVisible(field);
                break;
            }
        }
        (field ? field : target->expandButton())->setFocus(Qt::OtherFocusReason);
    });
}

int AdditionalModulesList::count() const
{
    return m_list->count();
}

ModuleForm *AdditionalModulesList::moduleForm(int position) const
{
    return qobject_cast<ModuleForm *>(m_list->row(position));
}

QSet<int> AdditionalModulesList::expandedPlaces() const
{
    return m_expanded;
}

} // namespace velko
