#pragma once

#include "core/service/serviceaddress.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace velko {

class BinaryMessenger;
class SettingsBox;
class ApplicationLanguageRepository;
class ConstructorSettingsRepository;
class SettingsBloc;
class ProjectStores;
class DocumentWriter;
class MuseumKeyStore;
class ConstructorMuseumRepository;
class ConstructorRouteRepository;
class ConstructorExhibitRepository;
class ConstructorExcursionRepository;
class ConstructorExporterRepository;
class MuseumBloc;
class RouteBloc;
class ExhibitBloc;
class RendererBloc;
class ExcursionBloc;
class ExporterBloc;
class TranslationBloc;
class LogFile;

// The stores and state holders of one run. Each is created on first use and kept until the
// window closes; nothing else creates or frees them.
class AppContext : public QObject
{
    Q_OBJECT

public:
    AppContext(SettingsBox &box, QWidget *dialogParent, QObject *parent = nullptr);
    ~AppContext() override;

    SettingsBox &box() const { return m_box; }
    // The host's services (audio for the preview); null where the run has no host.
    BinaryMessenger *messenger() const { return m_messenger; }
    void setMessenger(BinaryMessenger *messenger) { m_messenger = messenger; }
    // The log of this run; null where the run keeps none.
    LogFile *logFile() const { return m_logFile; }
    void setLogFile(LogFile *log) { m_logFile = log; }
    // The service chosen when the program started, when it is not the build's; publications
    // go there.
    const std::optional<ServiceAddress> &otherService() const { return m_otherService; }
    void setOtherService(const std::optional<ServiceAddress> &address);
    ApplicationLanguageRepository &applicationLanguageRepository();
    ConstructorSettingsRepository &settingsRepository();

    // The project's document stores, made with the first of them that is asked for.
    ProjectStores &stores();
    DocumentWriter &documentWriter();
    MuseumKeyStore &museumKeyStore();
    ConstructorMuseumRepository &museumRepository();
    ConstructorRouteRepository &routeRepository();
    ConstructorExhibitRepository &exhibitRepository();
    ConstructorExcursionRepository &excursionRepository();
    ConstructorExporterRepository &exporterRepository();

    SettingsBloc &settingsBloc();
    MuseumBloc &museumBloc();
    RouteBloc &routeBloc();
    ExhibitBloc &exhibitBloc();
    RendererBloc &rendererBloc();
    ExcursionBloc &excursionBloc();
    ExporterBloc &exporterBloc();
    TranslationBloc &translationBloc();

    // Finishes every save that was started (documents and the museum key), so closing the
    // window never loses work.
    void finishPendingWrites();

    // Every editor's state holder that exists reloads from the new project folder, and the
    // preview goes back to its first screen. Called when the settings name another folder.
    void projectFolderChanged();

    // The nearest context above a widget of the application.
    static AppContext &of(const QWidget *widget);
    // The same, or nothing for a view shown outside the application (tests of one view).
    static AppContext *find(const QWidget *widget);

private:
    SettingsBox &m_box;
    QWidget *m_dialogParent;
    BinaryMessenger *m_messenger = nullptr;
    LogFile *m_logFile = nullptr;
    std::optional<ServiceAddress> m_otherService;
    std::unique_ptr<ApplicationLanguageRepository> m_languageRepository;
    std::unique_ptr<ConstructorSettingsRepository> m_settingsRepository;
    std::unique_ptr<ProjectStores> m_stores;
    std::unique_ptr<ConstructorExporterRepository> m_exporterRepository;
    SettingsBloc *m_settingsBloc = nullptr;
    MuseumBloc *m_museumBloc = nullptr;
    RouteBloc *m_routeBloc = nullptr;
    ExhibitBloc *m_exhibitBloc = nullptr;
    RendererBloc *m_rendererBloc = nullptr;
    ExcursionBloc *m_excursionBloc = nullptr;
    // The folder the state holders have loaded from; nothing before the first is known.
    std::optional<QString> m_projectFolder;
    ExporterBloc *m_exporterBloc = nullptr;
    TranslationBloc *m_translationBloc = nullptr;
};

} // namespace velko
