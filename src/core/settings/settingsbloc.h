#pragma once

#include "settingsevent.h"
#include "settingsstate.h"

#include <QObject>

#include <QCoroTask>

#include <functional>
#include <optional>

namespace velko {

class ApplicationLanguageRepository;
class ConstructorSettingsRepository;

// Keeps the two settings and stores every change.
class SettingsBloc : public QObject
{
    Q_OBJECT

public:
    // Asks the user for a folder; answers nothing when the user cancels.
    using FolderChooser = std::function<QCoro::Task<std::optional<QString>>()>;

    SettingsBloc(const AppLocale &initialLanguage, ConstructorSettingsRepository &settings,
        ApplicationLanguageRepository &languages, FolderChooser chooseFolder,
        QObject *parent = nullptr);

    const SettingsState &state() const { return m_state; }

    // Events are handled after the caller returns, on the event loop.
    void add(const SettingsEvent &event);

signals:
    void stateChanged(const velko::SettingsState &state);

private:
    QCoro::Task<> handle(SettingsEvent event);
    void emitState(const SettingsState &state, bool evenWhenEqual = false);

    SettingsState m_state;
    ConstructorSettingsRepository &m_settings;
    ApplicationLanguageRepository &m_languages;
    FolderChooser m_chooseFolder;
};

} // namespace velko
