/*
 * Turns editor events into excursion editor states. add queues each event, and handle offers it
 * first to the shared list editor, then deals with exhibits or routes leaving or coming back, and
 * last with the events of an open excursion page. Page events derive the next ExcursionPageState
 * from the current one. emitState stores a state and signals it only when it differs from the held
 * one. The exhibits and routes that steps refer to are read from the stores again whenever a page
 * is built, refreshed or renumbered.
 */
#include "excursionbloc.h"

#include "core/documents/documentreaderror.h"
#include "core/settings/constructorsettingsrepository.h"
#include "core/store/constructorexcursionrepository.h"
#include "core/store/constructorexhibitrepository.h"
#include "core/store/constructorrouterepository.h"

#include <QTimer>

namespace velko {

namespace {

// A stored list, empty when its document is missing; a read failure empties it and is noted.
template <typename Store>
auto readList(const Store &store, const QString &folder, std::optional<QString> &error)
    -> std::remove_reference_t<decltype(*store.getModel(folder))>
{
    // An empty stored document gives an empty list. A read failure also gives an empty list, and
    // its message is added to error.
    try {
        if (auto stored = store.getModel(folder))
            return *stored;
    } catch (const DocumentReadError &failure) {
        const QString message = QString::fromStdString(failure.what());
        // Messages build up rather than replace each other. For example, exhibits failing with A
        // and then routes failing with B leave the error as A, a newline, then B.
        error = error ? *error + QLatin1Char('\n') + message : message;
    }
    return {};
}

} // namespace

// The traits' stepSources calls back into this bloc, so pages built by the list editor read
// exhibits and routes through the same repositories as getExcursionStepsList.
ExcursionBloc::ExcursionBloc(ConstructorExcursionRepository &excursions,
    ConstructorExhibitRepository &exhibits, ConstructorRouteRepository &routes,
    ConstructorSettingsRepository &settings, QObject *parent)
    : QObject(parent)
    , m_exhibits(exhibits)
    , m_routes(routes)
    , m_settings(settings)
    , m_editor(excursions, settings, {{}, [this] { return getExcursionStepsList(); }})
{
    m_editor.setOwner(this);
}

void ExcursionBloc::add(const ExcursionEvent &event)
{
    // The event is copied into the lambda and handled once control is back in the event loop, so
    // state() does not show it on return. If the bloc is destroyed first, the queued call is
    // dropped.
    QTimer::singleShot(0, this, [this, event] { handle(event); });
}

ProjectListEdit::Excursions ExcursionBloc::heldExcursions() const
{
    ProjectListEdit::Excursions excursions = workingList();
    if (const auto *page = std::get_if<ExcursionPageState>(&m_state)) {
        // A page whose position lies outside the working list adds nothing to the copy.
        if (page->position >= 0 && page->position < excursions.size())
            excursions[page->position] = page->constructorPartialExcursionModel;
    }
    return excursions;
}

ExcursionStepsListModel ExcursionBloc::getExcursionStepsList() const
{
    ExcursionStepsListModel sources;
    const auto folder = m_settings.getAssetDirectory();
    // Without a project folder, both lists stay empty and no error is set.
    if (!folder)
        return sources;
    // Both reads write to the same loadError, so a failure in each one is reported together.
    sources.exhibits = readList(m_exhibits, *folder, sources.loadError);
    sources.routes = readList(m_routes, *folder, sources.loadError);
    return sources;
}

void ExcursionBloc::handle(const ExcursionEvent &event)
{
    // Events the list editor consumes stop here. Only the rest fall through to the checks below.
    if (m_editor.handle(event, m_state, [this](const ExcursionState &state) { emitState(state); }))
        return;
    // A removal without a record changes nothing. The lambda ignores the record passed to it and
    // returns the steps it removed, which changeSteps stores into the record.
    if (const auto *removed = std::get_if<StepTargetRemoved>(&event)) {
        if (removed->record) {
            changeSteps(
                [removed](
                    ProjectListEdit::Excursions &excursions, const ProjectListEdit::Removal &) {
                    return ProjectListEdit::removeItem(
                        excursions, removed->kind, removed->position);
                },
                *removed->record, false);
        }
        return;
    }
    if (const auto *restored = std::get_if<StepTargetRestored>(&event)) {
        if (restored->record) {
            // The recorded steps go in and an empty Removal comes back. With restoring set,
            // changeSteps leaves the record as it was.
            changeSteps(
                [restored](ProjectListEdit::Excursions &excursions,
                    const ProjectListEdit::Removal &removal) {
                    ProjectListEdit::restoreItem(
                        excursions, restored->kind, restored->position, removal);
                    return ProjectListEdit::Removal();
                },
                *restored->record, true);
        }
        return;
    }
    // The remaining events only act on an open page and are ignored while the list page is shown.
    if (const auto *page = std::get_if<ExcursionPageState>(&m_state))
        handlePage(*page, event);
}

void ExcursionBloc::handlePage(const ExcursionPageState &page, const ExcursionEvent &event)
{
    const ConstructorPartialExcursionModel &excursion = page.constructorPartialExcursionModel;
    QList<ConstructorPartialExcursionStep> steps = excursion.excursionSteps();

    // Only the exhibits and routes are re-read; the language and the excursion stay as they are.
    if (std::holds_alternative<UpdateExcursionStepsListRequested>(event)) {
        emitState(page.copyWith(std::nullopt, std::nullopt, getExcursionStepsList()));
    } else if (const auto *save = std::get_if<SaveExcursionRequested>(&event)) {
        // The submitted values are inserted over the excursion's current form fields.
        FormFields values = excursion.formFields();
        values.insert(save->values);
        const ConstructorPartialExcursionModel saved = excursion.copyWith(std::nullopt, values);
        m_editor.keep(page.position, saved);
        ExcursionPageState next = page.copyWith(std::nullopt, saved);
        // Recording the saved languages and steps makes hasUnsavedLanguagesOrSteps false for the
        // new state. The state is emitted before the list is written.
        next.savedLocalizations = saved.localizations();
        next.savedSteps = saved.excursionSteps();
        emitState(next);
        m_editor.save();
    } else if (const auto *restored = std::get_if<ExcursionRestored>(&event)) {
        // The restored model keeps the form's current fields, and only its steps go into the
        // working list entry.
        const ConstructorPartialExcursionModel next
            = restored->model.copyWith(std::nullopt, excursion.formFields());
        // Steps are kept at once (as an added one is), so an undone addition does not come
        // back with the list.
        if (m_editor.list().contains(page.position))
            m_editor.keep(page.position,
                m_editor.list()
                    .at(page.position)
                    .copyWith(std::nullopt, std::nullopt, next.excursionSteps()));
        // The selected language goes through keptSelection against the restored languages, so the
        // page can show a language the restored excursion has.
        emitState(page.copyWith(ExcursionListTraits::languageRules().keptSelection(
                                    page.selectedLanguage, next.localizations()),
            next));
    } else if (const auto next = ExcursionListTraits::languageRules().stateAfter(
                   page, page.selectedLanguage, excursion, event)) {
        emitState(*next);
    } else if (const auto *addition = std::get_if<ExcursionStepAdditionRequested>(&event)) {
        steps.append(addition->step);
        const ConstructorPartialExcursionModel changed
            = excursion.copyWith(std::nullopt, std::nullopt, steps);
        // A step is kept at once, also when the author goes back without saving.
        m_editor.keep(page.position, changed);
        emitState(page.copyWith(std::nullopt, changed));
    } else if (const auto *reorder = std::get_if<ReorderExcursionStepsRequested>(&event)) {
        // Reordering and deletion change only the page's model; the list entry changes when the
        // excursion is saved.
        const int from = reorder->oldPosition;
        int to = reorder->newPosition;
        if (from < 0 || from >= steps.size() || to < 0 || to > steps.size())
            return;
        // newPosition counts rows before the step was taken out. For [A,B,C], from 0 to 2 gives to
        // 1 and so [B,A,C]; from 0 to 3 gives to 2 and so [B,C,A].
        if (from < to)
            --to;
        steps.insert(to, steps.takeAt(from));
        emitState(
            page.copyWith(std::nullopt, excursion.copyWith(std::nullopt, std::nullopt, steps)));
    } else if (const auto *deletion = std::get_if<DeleteExcursionStepRequested>(&event)) {
        // A position outside the steps is ignored.
        if (deletion->position < 0 || deletion->position >= steps.size())
            return;
        steps.removeAt(deletion->position);
        emitState(
            page.copyWith(std::nullopt, excursion.copyWith(std::nullopt, std::nullopt, steps)));
    }
}

// Applies one removal or restoration to everything held: the working list, then, when a page is
// open, its shown excursion and its saved steps. Each of these has its own slot in the record. On
// removal, apply stores what was removed into that slot. On restoration, the slot is handed to the
// change and kept as it is.
void ExcursionBloc::changeSteps(
    const std::function<ProjectListEdit::Removal(
        ProjectListEdit::Excursions &, const ProjectListEdit::Removal &)> &change,
    ExcursionStepsRecord &record, bool restoring)
{
    const auto apply
        = [&](ProjectListEdit::Excursions &excursions, ProjectListEdit::Removal &kept) {
              ProjectListEdit::Removal removed = change(excursions, kept);
              if (!restoring)
                  kept = std::move(removed);
          };
    // The working list is changed in place, including entries not open on any page.
    apply(m_editor.list().itemsToChange(), record.list);
    const auto *page = std::get_if<ExcursionPageState>(&m_state);
    if (!page) {
        emitState(m_editor.listState());
        return;
    }
    if (!restoring)
        record.pagePosition = page->position;
    // The open excursion's own steps, unsaved ones included, and its steps as saved, so the
    // renumbering alone never counts as an unsaved change.
    ExcursionPageState next = *page;
    // The page's parts are restored only when the same position is open as at removal. For
    // example, a removal with excursion 2 open followed by a restore with excursion 0 open leaves
    // the page's model untouched and only refreshes its sources.
    if (record.pagePosition == page->position) {
        const ConstructorPartialExcursionModel &open = page->constructorPartialExcursionModel;
        // The open excursion is wrapped as excursion 0 of its own list, so ProjectListEdit can
        // renumber it like a list entry.
        ProjectListEdit::Excursions shown{open};
        apply(shown, record.page);
        ProjectListEdit::Excursions saved{
            open.copyWith(std::nullopt, std::nullopt, page->savedSteps)};
        apply(saved, record.pageSaved);
        // The sources are re-read, since the exhibit or route lists themselves have changed.
        next = page->copyWith(std::nullopt, shown.first(), getExcursionStepsList());
        next.savedSteps = saved.first().excursionSteps();
    } else {
        next = page->copyWith(std::nullopt, std::nullopt, getExcursionStepsList());
    }
    emitState(next);
}

void ExcursionBloc::emitState(const ExcursionState &state)
{
    // An equal state is neither stored again nor signalled.
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(m_state);
}

} // namespace velko
