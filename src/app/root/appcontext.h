#pragma once

#include <QObject>

#include <memory>

namespace velko {

class SettingsBox;
class ApplicationLanguageRepository;
class ConstructorSettingsRepository;
class SettingsBloc;

// The stores and state holders of one run. Each is created on first use and kept until the
// window closes; nothing else creates or frees them.
class AppContext : public QObject
{
    Q_OBJECT

public:
    AppContext(SettingsBox &box, QWidget *dialogParent, QObject *parent = nullptr);
    ~AppContext() override;

    SettingsBox &box() const { return m_box; }
    ApplicationLanguageRepository &applicationLanguageRepository();
    ConstructorSettingsRepository &settingsRepository();

    SettingsBloc &settingsBloc();

    // The nearest context above a widget of the application.
    static AppContext &of(const QWidget *widget);

private:
    SettingsBox &m_box;
    QWidget *m_dialogParent;
    std::unique_ptr<ApplicationLanguageRepository> m_languageRepository;
    std::unique_ptr<ConstructorSettingsRepository> m_settingsRepository;
    SettingsBloc *m_settingsBloc = nullptr;
};

} // namespace velko
