#include "exhibitbloc.h"

#include "core/documents/documentreaderror.h"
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
    , m_store(exhibits)
    , m_settings(settings)
{ }

void ExhibitBloc::add(const ExhibitEvent &event)
{
    QTimer::singleShot(0, this, [this, event] { handle(event); });
}

void ExhibitBloc::handle(const ExhibitEvent &event)
{
    const bool onList = std::holds_alternative<ExhibitsListState>(m_state);

    if (std::holds_alternative<ProjectFolderChanged>(event)) {
        // Nothing of the old project stays: the list starts empty, then loads the new folder.
        m_exhibits.clear();
        m_loadError.reset();
        emitState(ExhibitsListState{});
        handle(InitExhibitsList{});
    } else if (std::holds_alternative<InitExhibitsList>(event)) {
        const auto folder = m_settings.getAssetDirectory();
        if (!folder)
            return;
        try {
            const auto stored = m_store.getModelForEditing(*folder);
            if (!stored)
                return;
            m_exhibits = *stored;
        } catch (const DocumentReadError &error) {
            m_loadError = QString::fromStdString(error.what());
        }
        if (onList)
            emitState(ExhibitsListState{m_exhibits, m_loadError});
    } else if (std::holds_alternative<GoToExhibitListRequested>(event)) {
        emitState(ExhibitsListState{m_exhibits, m_loadError});
    } else if (std::holds_alternative<NewExhibitRequested>(event)) {
        if (!onList)
            return;
        const int position = int(std::get<ExhibitsListState>(m_state).exhibits.size());
        m_exhibits.append(ConstructorPartialExhibitModel());
        emitState(
            ExhibitPageState{std::nullopt, m_exhibits.constLast(), position, ++m_formRevision});
    } else if (const auto *open = std::get_if<OpenExhibitRequested>(&event)) {
        if (!onList || open->position < 0 || open->position >= m_exhibits.size())
            return;
        const ConstructorPartialExhibitModel &exhibit = m_exhibits.at(open->position);
        const std::optional<QString> first = exhibit.localizations().isEmpty()
            ? std::nullopt
            : std::optional(exhibit.localizations().constFirst());
        emitState(ExhibitPageState{first, exhibit, open->position, ++m_formRevision}.asSaved());
    } else if (const auto *page = std::get_if<ExhibitPageState>(&m_state)) {
        handlePage(*page, event);
    }
}

void ExhibitBloc::handlePage(const ExhibitPageState &page, const ExhibitEvent &event)
{
    const ConstructorPartialExhibitModel &exhibit = page.constructorPartialExhibitModel;
    QStringList languages = exhibit.localizations();

    if (const auto *saved = std::get_if<SaveExhibitRequested>(&event)) {
        save(page, *saved);
    } else if (const auto *added = std::get_if<LanguageLocalizationAdded>(&event)) {
        if (languages.contains(added->tag))
            return;
        languages.append(added->tag);
        const auto selected = page.selectedLanguage ? page.selectedLanguage : added->tag;
        emitState(page.copyWith(selected, exhibit.copyWith(languages)));
    } else if (const auto *removed = std::get_if<LanguageLocalizationRemoved>(&event)) {
        if (!languages.contains(removed->tag))
            return;
        languages.removeAll(removed->tag);
        const std::optional<QString> first
            = languages.isEmpty() ? std::nullopt : std::optional(languages.constFirst());
        emitState(page.copyWith(first, exhibit.copyWith(languages)));
    } else if (const auto *changed = std::get_if<ChangeLocalizationRequested>(&event)) {
        if (languages.contains(changed->tag))
            emitState(page.copyWith(changed->tag));
    } else if (const auto *addition = std::get_if<AdditionOfAdditionalModuleRequested>(&event)) {
        QList<PartialModulePtr> modules = exhibit.modules();
        QList<int> order = exhibit.modulesOrder();
        order.append(int(modules.size()));
        modules.append(std::make_shared<const ConstructorPartialAdditionalModuleModel>(
            addition->kind, FormFields()));
        emitState(page.copyWith(
            std::nullopt, exhibit.copyWith(std::nullopt, std::nullopt, modules, order)));
    } else if (const auto *reorder = std::get_if<ReorderAdditionalModuleRequested>(&event)) {
        emitState(page.copyWith(std::nullopt,
            exhibit.copyWith(std::nullopt, std::nullopt, std::nullopt,
                moveModule(exhibit.modulesOrder(), reorder->oldIndex, reorder->newIndex))));
    } else if (const auto *deleted = std::get_if<DeleteAdditionalModuleRequested>(&event)) {
        QList<int> order = exhibit.modulesOrder();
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
    FormFields values = exhibit.formFields();
    values.insert(save.values);
    QList<PartialModulePtr> modules = exhibit.modules();
    for (qsizetype i = 0; i < modules.size() && i < save.modules.size(); ++i) {
        const PartialModulePtr &received = save.modules.at(i);
        if (!received || received->kind() != modules.at(i)->kind())
            continue;
        FormFields moduleValues = modules.at(i)->formFields();
        moduleValues.insert(received->formFields());
        modules[i] = std::make_shared<const ConstructorPartialAdditionalModuleModel>(
            modules.at(i)->kind(), withFactTypeValue(modules.at(i)->kind(), moduleValues));
    }
    const ConstructorPartialExhibitModel saved = exhibit.copyWith(std::nullopt, values, modules);
    if (page.position < m_exhibits.size())
        m_exhibits[page.position] = saved;
    emitState(page.copyWith(std::nullopt, saved).asSaved());
    if (const auto folder = m_settings.getAssetDirectory()) {
        m_store.saveModel(m_exhibits, *folder);
        // The unreadable file was kept aside; the list is the author's now.
        m_loadError.reset();
    }
}

void ExhibitBloc::emitState(const ExhibitState &state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(m_state);
}

} // namespace velko
