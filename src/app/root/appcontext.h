#pragma once

#include <QObject>

#include <memory>

namespace velko {

class SettingsBox;
class ApplicationLanguageRepository;
class ConstructorSettingsRepository;
class SettingsBloc;
class DocumentWriter;
class MuseumKeyStore;
class ConstructorMuseumRepository;
class ConstructorRouteRepository;
class ConstructorExhibitRepository;
class ConstructorExcursionRepository;
class ConstructorExporterRepository;
class MuseumBloc;
class RouteBloc;
class RendererBloc;
class ExporterBloc;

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
    RendererBloc &rendererBloc();
    ExporterBloc &exporterBloc();

    // Finishes every save that was started (documents and the museum key), so closing the
    // window never loses work.
    void finishPendingWrites();

    // The nearest context above a widget of the application.
    static AppContext &of(const QWidget *widget);

private:
    SettingsBox &m_box;
    QWidget *m_dialogParent;
    std::unique_ptr<ApplicationLanguageRepository> m_languageRepository;
    std::unique_ptr<ConstructorSettingsRepository> m_settingsRepository;
    std::unique_ptr<DocumentWriter> m_writer;
    std::unique_ptr<MuseumKeyStore> m_keys;
    std::unique_ptr<ConstructorMuseumRepository> m_museumRepository;
    std::unique_ptr<ConstructorRouteRepository> m_routeRepository;
    std::unique_ptr<ConstructorExhibitRepository> m_exhibitRepository;
    std::unique_ptr<ConstructorExcursionRepository> m_excursionRepository;
    std::unique_ptr<ConstructorExporterRepository> m_exporterRepository;
    SettingsBloc *m_settingsBloc = nullptr;
    MuseumBloc *m_museumBloc = nullptr;
    RouteBloc *m_routeBloc = nullptr;
    RendererBloc *m_rendererBloc = nullptr;
    ExporterBloc *m_exporterBloc = nullptr;
};

} // namespace velko
