/*
 * Turns settings events into states. add queues each event on the event loop, and handle reads or
 * stores through the two repositories. emitState replaces m_state and signals it. A folder change
 * waits on the chooser coroutine, so events added meanwhile may be handled before it finishes.
 */
#include "settingsbloc.h"

#include "applicationlanguagerepository.h"
#include "constructorsettingsrepository.h"
#include "core/utils/paths.h"

#include <QTimer>

namespace velko {

SettingsBloc::SettingsBloc(const AppLocale &initialLanguage,
    ConstructorSettingsRepository &settings, ApplicationLanguageRepository &languages,
    FolderChooser chooseFolder, QObject *parent)
    : QObject(parent)
    , m_state(initialLanguage, std::nullopt)
    , m_settings(settings)
    , m_languages(languages)
    , m_chooseFolder(std::move(chooseFolder))
{ }

void SettingsBloc::add(const SettingsEvent &event)
{
    // The event is copied into the lambda because the caller's reference is gone by the time the
    // timer fires. The lambda is dropped if the bloc is destroyed first.
    QTimer::singleShot(0, this, [this, event] { handle(event); });
}

QCoro::Task<> SettingsBloc::handle(SettingsEvent event)
{
    if (std::holds_alternative<InitSettingsRequested>(event)) {
        // Emitted even when equal, so the frame always reacts to the first state.
        emitState(m_state.copyWith(
                      m_languages.getSelectedApplicationLanguage(), m_settings.getAssetDirectory()),
            true);
    } else if (const auto *change = std::get_if<ConstructorLanguageChangeRequsted>(&event)) {
        m_languages.setSelectedApplicationLanguge(change->language);
        emitState(m_state.copyWith(change->language));
    } else if (std::holds_alternative<AssetsDirectoryChangeRequested>(event)) {
        // Cancelling, or an empty answer, leaves both the stored folder and the state as they
        // were.
        const std::optional<QString> chosen = co_await m_chooseFolder();
        if (!chosen || chosen->isEmpty())
            co_return;
        // The folder is both stored and shown in the form convertPathToPosix gives.
        const QString folder = convertPathToPosix(*chosen);
        m_settings.setAssetDirectory(folder);
        emitState(m_state.copyWith(std::nullopt, folder));
    }
}

void SettingsBloc::emitState(const SettingsState &state, bool evenWhenEqual)
{
    // Unless evenWhenEqual is set, an unchanged state neither overwrites m_state nor emits
    // stateChanged.
    if (state == m_state && !evenWhenEqual)
        return;
    m_state = state;
    emit stateChanged(m_state);
}

} // namespace velko
