#include "excursionbloc.h"

#include "core/documents/documentreaderror.h"
#include "core/settings/constructorsettingsrepository.h"
#include "core/store/constructorexcursionrepository.h"
#include "core/store/constructorexhibitrepository.h"
#include "core/store/constructorrouterepository.h"
#include "core/utils/contentlanguages.h"

#include <QTimer>

namespace velko {

namespace {

// A stored list, empty when its document is missing; a read failure empties it and is noted.
template <typename Store>
auto readList(const Store &store, const QString &folder, std::optional<QString> &error)
    -> std::remove_reference_t<decltype(*store.getModel(folder))>
{
    try {
        if (auto stored = store.getModel(folder))
            return *stored;
    } catch (const DocumentReadError &failure) {
        const QString message = QString::fromStdString(failure.what());
        error = error ? *error + QLatin1Char('\n') + message : message;
    }
    return {};
}

} // namespace

ExcursionBloc::ExcursionBloc(ConstructorExcursionRepository &excursions,
    ConstructorExhibitRepository &exhibits, ConstructorRouteRepository &routes,
    ConstructorSettingsRepository &settings, QObject *parent)
    : QObject(parent)
    , m_store(excursions)
    , m_exhibits(exhibits)
    , m_routes(routes)
    , m_settings(settings)
{ }

void ExcursionBloc::add(const ExcursionEvent &event)
{
    QTimer::singleShot(0, this, [this, event] { handle(event); });
}

ExcursionStepsListModel ExcursionBloc::getExcursionStepsList() const
{
    ExcursionStepsListModel sources;
    const auto folder = m_settings.getAssetDirectory();
    if (!folder)
        return sources;
    sources.exhibits = readList(m_exhibits, *folder, sources.loadError);
    sources.routes = readList(m_routes, *folder, sources.loadError);
    return sources;
}

ExcursionListState ExcursionBloc::listState() const
{
    return ExcursionListState{m_excursions, m_loadError};
}

ExcursionPageState ExcursionBloc::openPage(
    const QString &selected, const ConstructorPartialExcursionModel &excursion, int position)
{
    ExcursionPageState page;
    page.selectedLanguage = selected;
    page.constructorPartialExcursionModel = excursion;
    page.position = position;
    page.formRevision = ++m_formRevision;
    page.savedLocalizations = page.constructorPartialExcursionModel.localizations();
    page.savedSteps = page.constructorPartialExcursionModel.excursionSteps();
    return page.copyWith(std::nullopt, std::nullopt, getExcursionStepsList());
}

void ExcursionBloc::handle(const ExcursionEvent &event)
{
    const bool onList = std::holds_alternative<ExcursionListState>(m_state);

    if (std::holds_alternative<ProjectFolderChanged>(event)) {
        // Nothing of the old project stays: the list starts empty, then loads the new folder.
        m_excursions.clear();
        m_loadError.reset();
        emitState(ExcursionListState{});
        handle(InitExcursionList{});
    } else if (std::holds_alternative<InitExcursionList>(event)) {
        const auto folder = m_settings.getAssetDirectory();
        if (!folder)
            return;
        try {
            const auto stored = m_store.getModelForEditing(*folder);
            if (!stored)
                return;
            m_excursions = *stored;
        } catch (const DocumentReadError &error) {
            m_loadError = QString::fromStdString(error.what());
        }
        if (onList)
            emitState(listState());
    } else if (std::holds_alternative<GoToExcursionListRequested>(event)) {
        emitState(listState());
    } else if (std::holds_alternative<NewExcursionRequested>(event)) {
        if (!onList)
            return;
        const int position = int(std::get<ExcursionListState>(m_state).excursions.size());
        m_excursions.append(
            ConstructorPartialExcursionModel(int(m_excursions.size()), {kBaseLanguage}, {}, {}));
        emitState(openPage(kBaseLanguage, m_excursions.constLast(), position));
    } else if (const auto *open = std::get_if<OpenExcursionRequested>(&event)) {
        if (!onList || open->position < 0 || open->position >= m_excursions.size())
            return;
        const ConstructorPartialExcursionModel &excursion = m_excursions.at(open->position);
        const QString first = excursion.localizations().isEmpty()
            ? kBaseLanguage
            : excursion.localizations().constFirst();
        emitState(openPage(first, excursion, open->position));
    } else if (const auto *page = std::get_if<ExcursionPageState>(&m_state)) {
        handlePage(*page, event);
    }
}

void ExcursionBloc::handlePage(const ExcursionPageState &page, const ExcursionEvent &event)
{
    const ConstructorPartialExcursionModel &excursion = page.constructorPartialExcursionModel;
    QStringList languages = excursion.localizations();
    QList<ConstructorPartialExcursionStep> steps = excursion.excursionSteps();

    if (std::holds_alternative<UpdateExcursionStepsListRequested>(event)) {
        emitState(page.copyWith(std::nullopt, std::nullopt, getExcursionStepsList()));
    } else if (const auto *save = std::get_if<SaveExcursionRequested>(&event)) {
        FormFields values = excursion.formFields();
        values.insert(save->values);
        const ConstructorPartialExcursionModel saved = excursion.copyWith(std::nullopt, values);
        if (page.position < m_excursions.size())
            m_excursions[page.position] = saved;
        ExcursionPageState next = page.copyWith(std::nullopt, saved);
        next.savedLocalizations = saved.localizations();
        next.savedSteps = saved.excursionSteps();
        emitState(next);
        if (const auto folder = m_settings.getAssetDirectory()) {
            m_store.saveModel(m_excursions, *folder);
            // The unreadable file was kept aside; the list is the author's now.
            m_loadError.reset();
        }
    } else if (const auto *added = std::get_if<LanguageLocalizationAdded>(&event)) {
        if (languages.contains(added->tag))
            return;
        languages.append(added->tag);
        emitState(page.copyWith(std::nullopt, excursion.copyWith(languages)));
    } else if (const auto *removed = std::get_if<LanguageLocalizationRemoved>(&event)) {
        // Every excursion needs its English title, so "en" stays.
        if (removed->tag == kBaseLanguage || !languages.contains(removed->tag))
            return;
        languages.removeAll(removed->tag);
        emitState(page.copyWith(kBaseLanguage, excursion.copyWith(languages)));
    } else if (const auto *changed = std::get_if<ChangeLocalizationRequested>(&event)) {
        if (languages.contains(changed->tag))
            emitState(page.copyWith(changed->tag));
    } else if (const auto *addition = std::get_if<ExcursionStepAdditionRequested>(&event)) {
        steps.append(addition->step);
        const ConstructorPartialExcursionModel changed
            = excursion.copyWith(std::nullopt, std::nullopt, steps);
        // A step is kept at once, also when the author goes back without saving.
        if (page.position < m_excursions.size())
            m_excursions[page.position] = changed;
        emitState(page.copyWith(std::nullopt, changed));
    } else if (const auto *reorder = std::get_if<ReorderExcursionStepsRequested>(&event)) {
        const int from = reorder->oldPosition;
        int to = reorder->newPosition;
        if (from < 0 || from >= steps.size() || to < 0 || to > steps.size())
            return;
        if (from < to)
            --to;
        steps.insert(to, steps.takeAt(from));
        emitState(
            page.copyWith(std::nullopt, excursion.copyWith(std::nullopt, std::nullopt, steps)));
    } else if (const auto *deletion = std::get_if<DeleteExcursionStepRequested>(&event)) {
        if (deletion->position < 0 || deletion->position >= steps.size())
            return;
        steps.removeAt(deletion->position);
        emitState(
            page.copyWith(std::nullopt, excursion.copyWith(std::nullopt, std::nullopt, steps)));
    }
}

void ExcursionBloc::emitState(const ExcursionState &state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(m_state);
}

} // namespace velko
