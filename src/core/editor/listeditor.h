#pragma once

#include "core/settings/constructorsettingsrepository.h"
#include "projectevents.h"
#include "workinglist.h"

#include <variant>

namespace velko {

// The types an editor's list traits name: the document, its store, the list page's state (built
// from the list and its read error) and the editor's events that load the list, create a
// document, go back to the list and open the document at a position.
template <typename ModelType, typename StoreType, typename ListStateType, typename LoadEvent,
    typename CreateEvent, typename BackEvent, typename OpenEvent>
struct ListEditorTypes
{
    using Model = ModelType;
    using Store = StoreType;
    using ListState = ListStateType;
    using Load = LoadEvent;
    using Create = CreateEvent;
    using Back = BackEvent;
    using Open = OpenEvent;
};

// The list side of an editor over a working list: loading, a project-folder change, going back
// to the list, creating a document and opening one. Traits name the editor's types (as
// ListEditorTypes) and build its documents and pages: created(position) gives a new document,
// createdPage and openedPage(model, position, revision) the page it opens in.
template <typename Traits> class ListEditor
{
public:
    using Model = typename Traits::Model;
    using Store = typename Traits::Store;
    using ListState = typename Traits::ListState;

    ListEditor(Store &store, ConstructorSettingsRepository &settings, Traits traits = {})
        : m_store(store)
        , m_settings(settings)
        , m_traits(std::move(traits))
    { }

    const WorkingList<Model> &list() const { return m_list; }

    // Handles the list's events, showing the resulting states, and says whether the event was
    // one of them; the others belong to the editor's page.
    template <typename Event, typename State, typename Show>
    bool handle(const Event &event, const State &state, const Show &show)
    {
        const bool onList = std::holds_alternative<ListState>(state);
        if (std::holds_alternative<ProjectFolderChanged>(event)) {
            // Nothing of the old project stays: the list starts empty, then loads the new folder.
            m_list.clear();
            show(ListState{});
            load(true, show);
        } else if (std::holds_alternative<typename Traits::Load>(event)) {
            load(onList, show);
        } else if (std::holds_alternative<typename Traits::Back>(event)) {
            show(listState());
        } else if (std::holds_alternative<typename Traits::Create>(event)) {
            if (!onList)
                return true;
            const int position = int(m_list.items().size());
            m_list.append(Traits::created(position));
            show(m_traits.createdPage(m_list.at(position), position, m_list.nextFormRevision()));
        } else if (const auto *open = std::get_if<typename Traits::Open>(&event)) {
            if (!onList || !m_list.contains(open->position))
                return true;
            show(m_traits.openedPage(
                m_list.at(open->position), open->position, m_list.nextFormRevision()));
        } else {
            return false;
        }
        return true;
    }

    // Keeps a page's changed document in the working list.
    void keep(int position, const Model &model) { m_list.replace(position, model); }

    // Writes the whole working list into the project folder; without one, nothing.
    void save()
    {
        if (const auto folder = m_settings.getAssetDirectory())
            m_list.save(m_store, *folder);
    }

private:
    template <typename Show> void load(bool onList, const Show &show)
    {
        const auto folder = m_settings.getAssetDirectory();
        if (!folder || !m_list.load(m_store, *folder))
            return;
        if (onList)
            show(listState());
    }

    ListState listState() const { return ListState{m_list.items(), m_list.readError()}; }

    Store &m_store;
    ConstructorSettingsRepository &m_settings;
    Traits m_traits;
    WorkingList<Model> m_list;
};

} // namespace velko
