#include "museumbloc.h"

#include "core/documents/documentreaderror.h"
#include "core/editor/languagerules.h"
#include "core/models/fieldnames.h"
#include "core/settings/constructorsettingsrepository.h"
#include "core/store/constructormuseumrepository.h"
#include "core/utils/contentlanguages.h"

#include <QTimer>

namespace velko {

namespace {

// English is the base language: every museum keeps it.
LanguageRules languageRules()
{
    return LanguageRules(kBaseLanguage);
}

} // namespace

MuseumBloc::MuseumBloc(
    ConstructorMuseumRepository &museums, ConstructorSettingsRepository &settings, QObject *parent)
    : QObject(parent)
    , m_museums(museums)
    , m_settings(settings)
{ }

void MuseumBloc::add(const MuseumEvent &event)
{
    QTimer::singleShot(0, this, [this, event] { handle(event); });
}

void MuseumBloc::handle(const MuseumEvent &event)
{
    const ConstructorPartialMuseumModel &model = m_state.constructorPartialMuseumModel();

    if (std::holds_alternative<ProjectFolderChanged>(event)) {
        // Nothing of the old project stays: the editor starts empty, then loads the new folder.
        const MuseumState empty;
        emitState(MuseumState(empty.selectedLanguage(), empty.constructorPartialMuseumModel(),
            std::nullopt, m_state.formRevision() + 1));
        handle(InitializeMusemRequested{});
    } else if (std::holds_alternative<InitializeMusemRequested>(event)) {
        const auto folder = m_settings.getAssetDirectory();
        if (!folder)
            return;
        // Without a readable museum.json the form still shows the keyring's key, so that a save
        // keeps it rather than emptying the entry.
        const auto keyOnly = [&] {
            FormFields fields;
            if (const auto key = m_museums.getMuseumKey(*folder))
                fields.insert(fieldnames::kMuseumKey, *key);
            return ConstructorPartialMuseumModel({kBaseLanguage}, fields);
        };
        try {
            const auto stored = m_museums.getModelForEditing(*folder);
            if (!stored) {
                // Only a key found in the keyring is news for the form.
                const ConstructorPartialMuseumModel withKey = keyOnly();
                if (!(withKey == model))
                    emitState(MuseumState(m_state.selectedLanguage(), withKey, std::nullopt,
                        m_state.formRevision() + 1));
                return;
            }
            const QString selected = stored->localizations().isEmpty()
                ? m_state.selectedLanguage()
                : stored->localizations().constFirst();
            emitState(MuseumState(selected, *stored, std::nullopt, m_state.formRevision() + 1));
        } catch (const DocumentReadError &error) {
            // The editor starts without the file's values and says why; the file itself is kept
            // aside on next save.
            emitState(MuseumState(m_state.selectedLanguage(), keyOnly(),
                QString::fromStdString(error.what()), m_state.formRevision() + 1));
        }
    } else if (const auto *save = std::get_if<SaveMuseumRequested>(&event)) {
        // Without a project folder a save does nothing, not even in the state.
        const auto folder = m_settings.getAssetDirectory();
        if (!folder)
            return;
        const ConstructorPartialMuseumModel document(model.localizations(), save->values);
        // The keyring entry changes only when the author changed the key shown.
        m_museums.saveModel(
            document, *folder, model.formFields().value(fieldnames::kMuseumKey).toText());
        // The author has saved over whatever could not be read (it was kept aside).
        emitState(MuseumState(
            m_state.selectedLanguage(), document, std::nullopt, m_state.formRevision()));
    } else if (const auto *restored = std::get_if<MuseumRestored>(&event)) {
        const ConstructorPartialMuseumModel next
            = restored->model.copyWith(std::nullopt, model.formFields());
        emitState(m_state.copyWith(
            languageRules().keptSelection(m_state.selectedLanguage(), next.localizations()), next));
    } else if (const auto next
        = languageRules().stateAfter(m_state, m_state.selectedLanguage(), model, event)) {
        emitState(*next);
    }
}

void MuseumBloc::emitState(const MuseumState &state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(m_state);
}

} // namespace velko
