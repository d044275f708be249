#pragma once

#include "core/documents/documentreaderror.h"
#include "listloading.h"
#include "core/settings/constructorsettingsrepository.h"
#include "core/store/constructorexcursionrepository.h"
#include "listitemevents.h"
#include "projectevents.h"
#include "workinglist.h"

#include <QFileInfo>
#include <QFuture>
#include <QObject>
#include <QtConcurrent>

#include <algorithm>
#include <type_traits>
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
    using Delete = DeleteListItemRequested<ModelType>;
    using Restore = RestoreListItemRequested<ModelType>;
    using Duplicate = DuplicateListItemRequested<ModelType>;
    // What excursion steps call the documents, when they name them by position.
    static constexpr std::optional<ExcursionStepKind> kStepKind = std::nullopt;
};

namespace listeditor {
// Whether the variant has the type among its alternatives: editors that take the list-item events.
template <typename T, typename Variant> struct CanHold : std::false_type
{
};
template <typename T, typename... Alternatives>
struct CanHold<T, std::variant<Alternatives...>>
    : std::bool_constant<(std::is_same_v<T, Alternatives> || ...)>
{
};
} // namespace listeditor

// The list side of an editor over a working list: loading, a project-folder change, going back
// to the list, creating a document and opening one, deleting, restoring and duplicating one,
// writing the list again.
// Traits name the editor's types (as ListEditorTypes) and build its documents and pages:
// created(position) gives a new document, createdPage and openedPage(model, position, revision)
// the page it opens in, duplicated(model, position, copyPosition) a copy.
//
// Documents that excursion steps name by position (Traits::kStepKind) are deleted and restored
// together with those steps: the stored excursions are renumbered (ProjectListEdit) and written
// in one transaction with the list, so the two documents never disagree on disk.
template <typename Traits> class ListEditor
{
public:
    using Model = typename Traits::Model;
    using Store = typename Traits::Store;
    using ListState = typename Traits::ListState;

    ListEditor(Store &store, ConstructorSettingsRepository &settings, Traits traits = {},
        ConstructorExcursionRepository *stepUsers = nullptr)
        : m_store(store)
        , m_settings(settings)
        , m_traits(std::move(traits))
        , m_stepUsers(stepUsers)
    { }

    const WorkingList<Model> &list() const { return m_list; }
    WorkingList<Model> &list() { return m_list; }
    ListState listState() const { return ListState{m_list.items(), m_list.readError(), m_loading}; }

    // The state holder the editor works for: with one, a stored list larger than
    // listloading::backgroundBytes() is read on another thread and the list shows as loading
    // meanwhile; without one, every list is read at once.
    void setOwner(QObject *owner) { m_owner = owner; }
    // A stored list is being read: the working list is not the project's yet, so nothing is
    // created in it, changed or saved.
    bool isLoading() const { return m_loading; }

    // Handles the list's events, showing the resulting states, and says whether the event was
    // one of them; the others belong to the editor's page.
    template <typename Event, typename State, typename Show>
    bool handle(const Event &event, const State &state, const Show &show)
    {
        if constexpr (listeditor::CanHold<typename Traits::Delete, Event>::value) {
            if (handleItemChange(event, show))
                return true;
        }
        if constexpr (listeditor::CanHold<SaveListRequested, Event>::value) {
            if (std::holds_alternative<SaveListRequested>(event)) {
                save();
                return true;
            }
        }
        const bool onList = std::holds_alternative<ListState>(state);
        if (std::holds_alternative<ProjectFolderChanged>(event)) {
            // Nothing of the old project stays: the list starts empty, then loads the new folder.
            m_list.clear();
            m_loading = false;
            show(ListState{});
            load(true, show);
        } else if (std::holds_alternative<typename Traits::Load>(event)) {
            load(onList, show);
        } else if (std::holds_alternative<typename Traits::Back>(event)) {
            show(listState());
        } else if (std::holds_alternative<typename Traits::Create>(event)) {
            if (!onList || m_loading)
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

    // Writes the whole working list into the project folder; without one, or while the stored
    // list is still being read, nothing.
    void save()
    {
        if (m_loading)
            return;
        if (const auto folder = m_settings.getAssetDirectory())
            m_list.save(m_store, *folder);
    }

private:
    // Deleting, restoring and duplicating, in any state: the list shows afterwards.
    template <typename Event, typename Show>
    bool handleItemChange(const Event &event, const Show &show)
    {
        if (m_loading) {
            // Nothing of the list is shown yet; an undo step from before the read has nothing
            // to act on.
            return std::holds_alternative<typename Traits::Delete>(event)
                || std::holds_alternative<typename Traits::Restore>(event)
                || std::holds_alternative<typename Traits::Duplicate>(event);
        }
        if (const auto *deletion = std::get_if<typename Traits::Delete>(&event)) {
            // The open document goes with it, or closes: the list shows what is left.
            if (deletion->record && m_list.contains(deletion->position))
                remove(deletion->position, *deletion->record);
        } else if (const auto *restore = std::get_if<typename Traits::Restore>(&event)) {
            if (restore->record && restore->record->item)
                insert(*restore->record);
        } else if (const auto *duplicate = std::get_if<typename Traits::Duplicate>(&event)) {
            if (duplicate->record && m_list.contains(duplicate->position)) {
                const int position = int(m_list.items().size());
                *duplicate->record = {position,
                    Traits::duplicated(
                        m_list.at(duplicate->position), duplicate->position, position),
                    {}};
                m_list.insert(position, *duplicate->record->item);
                save();
            }
        } else {
            return false;
        }
        show(listState());
        return true;
    }

    void remove(int position, ListItemRecord<Model> &record)
    {
        record.position = position;
        record.item = m_list.at(position);
        m_list.removeAt(position);
        record.removedSteps = saveWithSteps([position](ProjectListEdit::Excursions &excursions) {
            return ProjectListEdit::removeItem(excursions, *Traits::kStepKind, position);
        });
    }

    void insert(const ListItemRecord<Model> &record)
    {
        const int position = std::clamp(record.position, 0, int(m_list.items().size()));
        m_list.insert(position, *record.item);
        saveWithSteps([position, &record](ProjectListEdit::Excursions &excursions) {
            ProjectListEdit::restoreItem(
                excursions, *Traits::kStepKind, position, record.removedSteps);
            return ProjectListEdit::Removal();
        });
    }

    // Writes the list and, for documents that steps name, the stored excursions changed by the
    // given function in the same transaction; answers what the function did.
    template <typename Change> ProjectListEdit::Removal saveWithSteps(const Change &change)
    {
        const auto folder = m_settings.getAssetDirectory();
        if (!folder || m_loading)
            return {};
        if constexpr (Traits::kStepKind.has_value()) {
            std::optional<ProjectListEdit::Excursions> stored;
            if (m_stepUsers) {
                try {
                    stored = m_stepUsers->getModel(*folder);
                } catch (const DocumentReadError &) {
                    // An unreadable excursion file names nothing that could be renumbered; the
                    // excursion editor keeps it aside before it writes its own.
                }
            }
            if (stored) {
                const ProjectListEdit::Excursions before = *stored;
                ProjectListEdit::Removal result = change(*stored);
                if (*stored != before) {
                    m_list.saveTogether(
                        m_store, *folder, {m_stepUsers->savePart(*stored, *folder)});
                    return result;
                }
            }
        }
        m_list.save(m_store, *folder);
        return {};
    }

    template <typename Show> void load(bool onList, const Show &show)
    {
        // Any read still on its way is stale from here, even when there is nothing to read.
        const int reads = ++m_reads;
        const auto folder = m_settings.getAssetDirectory();
        if (!folder)
            return;
        // A page open meanwhile keeps the read at once, as its saves need the list.
        if (!m_owner || !onList
            || QFileInfo(m_store.filePath(*folder)).size() <= listloading::backgroundBytes()) {
            m_loading = false;
            if (m_list.load(m_store, *folder) && onList)
                show(listState());
            return;
        }
        // A large list is parsed off the UI thread, which stays fluid meanwhile. The store is
        // safe to read from any thread; a later read or another folder makes this one stale.
        m_loading = true;
        show(listState());
        const Store &store = m_store;
        QtConcurrent::run([&store, folder = *folder] {
            return WorkingList<Model>::read(store, folder);
        }).then(m_owner, [this, reads, show](typename WorkingList<Model>::Read read) {
            if (reads != m_reads)
                return;
            m_loading = false;
            m_list.take(std::move(read));
            show(listState());
        });
    }

    Store &m_store;
    ConstructorSettingsRepository &m_settings;
    Traits m_traits;
    ConstructorExcursionRepository *m_stepUsers;
    WorkingList<Model> m_list;
    QObject *m_owner = nullptr;
    bool m_loading = false;
    // Counts the reads started, so that only the latest one is taken.
    int m_reads = 0;
};

} // namespace velko
