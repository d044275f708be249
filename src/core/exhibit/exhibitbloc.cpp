/*
 * Runs the exhibit editor. Events posted with add are handled on a later turn of the event loop.
 * Media imports go first, then the shared list editor, which answers the list events it owns, and
 * whatever is left goes to the open exhibit page. The page handler rebuilds the page model through
 * copyWith for history restores, language changes, and module addition, reordering and deletion.
 * Saving merges the form and module values into the working list, emits a state marked as saved
 * and writes the list. Every new state passes through emitState, which drops a state equal to the
 * current one.
 */
#include "exhibitbloc.h"

#include "core/models/fieldnames.h"
#include "modulesorder.h"
#include "core/settings/constructorsettingsrepository.h"
#include "core/store/constructorexhibitrepository.h"

#include <QTimer>

namespace velko {

namespace {

// A form hands a fact type over as its name; in memory the documents hold the value itself.
FormFields withFactTypeValue(AdditionalModuleKind kind, FormFields values)
{
    // Only fact modules are converted, and only when their type field holds text naming a known
    // type; an unknown name stays text, so the fact check later reports the type as missing.
    const FormValue type = values.value(fieldnames::kInterestingFactType);
    if (kind == AdditionalModuleKind::fact && type.isText()) {
        if (const auto value = interestingFactTypeFromName(type.text()))
            values.insert(fieldnames::kInterestingFactType, *value);
    }
    return values;
}

} // namespace

ExhibitBloc::ExhibitBloc(ConstructorExhibitRepository &exhibits,
    ConstructorSettingsRepository &settings, QObject *parent)
    : QObject(parent)
    , m_editor(exhibits, settings)
{
    m_editor.setOwner(this);
}

ExhibitBloc::ExhibitBloc(ConstructorExhibitRepository &exhibits,
    ConstructorExcursionRepository &excursions, ConstructorSettingsRepository &settings,
    QObject *parent)
    : QObject(parent)
    , m_editor(exhibits, settings, {}, &excursions)
{
    m_editor.setOwner(this);
}

void ExhibitBloc::add(const ExhibitEvent &event)
{
    // The event is copied into the lambda and handled after add returns, so no state changes or
    // signals happen during the caller's own call; because the timer is tied to this object, Qt
    // drops the call if the object is destroyed first.
    QTimer::singleShot(0, this, [this, event] { handle(event); });
}

void ExhibitBloc::handle(const ExhibitEvent &event)
{
    // Imports are handled before the editor is asked, so they apply whichever page is shown.
    if (const auto *imported = std::get_if<ExhibitMediaImported>(&event)) {
        importMedia(*imported);
        return;
    }
    // When the editor handles the event itself, it returns true, and its states still go through
    // emitState and its equality check.
    if (m_editor.handle(event, m_state, [this](const ExhibitState &state) { emitState(state); }))
        return;
    // Page events reach handlePage only while an exhibit is open; on the list page they are
    // dropped.
    if (const auto *page = std::get_if<ExhibitPageState>(&m_state))
        handlePage(*page, event);
}

void ExhibitBloc::handlePage(const ExhibitPageState &page, const ExhibitEvent &event)
{
    const ConstructorPartialExhibitModel &exhibit = page.constructorPartialExhibitModel;

    if (const auto *saved = std::get_if<SaveExhibitRequested>(&event)) {
        save(page, *saved);
    } else if (const auto *restored = std::get_if<ExhibitRestored>(&event)) {
        // The modules the state holder keeps are what the page compares its module forms with,
        // so they must stay as saved: a module the history brings back is the one last saved at
        // its place, or a new one that was never saved (no values), never the values the history
        // carries, which would count unsaved text as saved.
        QList<PartialModulePtr> modules = restored->model.modules();
        // The saved modules are the ones the working list holds at this position, or none for an
        // exhibit that was never kept there.
        const QList<PartialModulePtr> saved = m_editor.list().contains(page.position)
            ? m_editor.list().at(page.position).modules()
            : QList<PartialModulePtr>();
        // Example: the page has 2 modules and the history brings back 3; places 0 and 1 take the
        // page's modules, and place 2 takes saved module 2 if its kind matches, otherwise an empty
        // module of the restored kind.
        for (qsizetype i = 0; i < modules.size(); ++i) {
            if (i < exhibit.modules().size()) {
                modules[i] = exhibit.modules().at(i);
            } else if (i < saved.size() && saved.at(i)->kind() == modules.at(i)->kind()) {
                modules[i] = saved.at(i);
            } else {
                modules[i] = std::make_shared<const ConstructorPartialAdditionalModuleModel>(
                    modules.at(i)->kind(), FormFields());
            }
        }
        // The restored model keeps everything except its form values and modules; the form values
        // come from the page and the modules from the loop above.
        const ConstructorPartialExhibitModel next
            = restored->model.copyWith(std::nullopt, exhibit.formFields(), modules);
        // The selection is what the language rules keep for the restored languages; the doubly
        // wrapped optional lets copyWith set an empty selection instead of keeping the old one.
        emitState(page.copyWith(std::optional<std::optional<QString>>(std::in_place,
                                    ExhibitListTraits::languageRules().keptSelection(
                                        page.selectedLanguage, next.localizations())),
            next));
    } else if (const auto next = ExhibitListTraits::languageRules().stateAfter(
                   page, page.selectedLanguage, exhibit, event)) {
        // The language rules return a state only for the events they handle, so module events fall
        // through to the branches below.
        emitState(*next);
    } else if (const auto *addition = std::get_if<AdditionOfAdditionalModuleRequested>(&event)) {
        QList<PartialModulePtr> modules = exhibit.modules();
        QList<int> order = exhibit.modulesOrder();
        // The new module's storage index is the old module count, so it shows last. Example: 3
        // modules with order {0, 2} become 4 modules with order {0, 2, 3}.
        order.append(int(modules.size()));
        modules.append(std::make_shared<const ConstructorPartialAdditionalModuleModel>(
            addition->kind, FormFields()));
        emitState(page.copyWith(
            std::nullopt, exhibit.copyWith(std::nullopt, std::nullopt, modules, order)));
    } else if (const auto *reorder = std::get_if<ReorderAdditionalModuleRequested>(&event)) {
        // The reorder moves an entry of the shown order only; storage indexes, and so the module
        // values, stay where they are.
        emitState(page.copyWith(std::nullopt,
            exhibit.copyWith(std::nullopt, std::nullopt, std::nullopt,
                moveModule(exhibit.modulesOrder(), reorder->oldIndex, reorder->newIndex))));
    } else if (const auto *deleted = std::get_if<DeleteAdditionalModuleRequested>(&event)) {
        QList<int> order = exhibit.modulesOrder();
        // A position outside the shown order changes nothing and emits no state.
        if (deleted->position < 0 || deleted->position >= order.size())
            return;
        // The module itself stays in modules with its values; only the exhibit lets go of it.
        order.removeAt(deleted->position);
        emitState(page.copyWith(
            std::nullopt, exhibit.copyWith(std::nullopt, std::nullopt, std::nullopt, order)));
    }
}

void ExhibitBloc::save(const ExhibitPageState &page, const SaveExhibitRequested &save)
{
    const ConstructorPartialExhibitModel &exhibit = page.constructorPartialExhibitModel;
    // The values sent with the save are inserted over the page's values.
    FormFields values = exhibit.formFields();
    values.insert(save.values);
    QList<PartialModulePtr> modules = exhibit.modules();
    // Modules are matched by storage index. A null entry, or one of another kind, leaves that
    // module unchanged, and extra entries on either side are ignored.
    for (qsizetype i = 0; i < modules.size() && i < save.modules.size(); ++i) {
        const PartialModulePtr &received = save.modules.at(i);
        if (!received || received->kind() != modules.at(i)->kind())
            continue;
        // The received values are laid over the module's stored ones, so fields the form did not
        // send keep their earlier values.
        FormFields moduleValues = modules.at(i)->formFields();
        moduleValues.insert(received->formFields());
        modules[i] = std::make_shared<const ConstructorPartialAdditionalModuleModel>(
            modules.at(i)->kind(), withFactTypeValue(modules.at(i)->kind(), moduleValues));
    }
    const ConstructorPartialExhibitModel saved = exhibit.copyWith(std::nullopt, values, modules);
    // The order matters: the exhibit is kept in the working list, the page is marked as saved so
    // hasUnsavedStructure turns false, and only then is the whole list written.
    m_editor.keep(page.position, saved);
    emitState(page.copyWith(std::nullopt, saved).asSaved());
    m_editor.save();
}

void ExhibitBloc::importMedia(const ExhibitMediaImported &imported)
{
    // An import that arrives while the stored list is still loading is dropped, not queued.
    if (m_editor.isLoading())
        return;
    const QList<ConstructorPartialExhibitModel> list
        = MediaImport::applied(m_editor.list().items(), imported.changes);
    // Every position of the applied list is kept, not only the changed ones, and the list is
    // written once.
    for (int position = 0; position < list.size(); ++position)
        m_editor.keep(position, list.at(position));
    m_editor.save();
    if (std::holds_alternative<ExhibitsListState>(m_state)) {
        emitState(m_editor.listState());
    } else if (const auto *page = std::get_if<ExhibitPageState>(&m_state)) {
        // The open exhibit keeps its form as typed (same revision): the imported paths join its
        // stored values, so the author sees them as a difference to save or undo, and nothing
        // typed is dropped.
        if (m_editor.list().contains(page->position)) {
            const ConstructorPartialExhibitModel &stored = m_editor.list().at(page->position);
            FormFields values = page->constructorPartialExhibitModel.formFields();
            // Only the fields this import changed for the open exhibit are taken from the stored
            // values; every other field stays as typed.
            for (const MediaImport::Change &change : imported.changes) {
                if (change.position == page->position)
                    values.insert(change.field, stored.formFields().value(change.field));
            }
            emitState(page->copyWith(
                std::nullopt, page->constructorPartialExhibitModel.copyWith(std::nullopt, values)));
        }
    }
}

void ExhibitBloc::emitState(const ExhibitState &state)
{
    // Comparing with the current state means an event that changes nothing sends no signal.
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(m_state);
}

} // namespace velko
