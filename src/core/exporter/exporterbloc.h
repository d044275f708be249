#pragma once

#include "core/exporter/exporterevent.h"
#include "core/exporter/exporterstate.h"
#include "core/media/mediause.h"
#include "core/service/apiurl.h"
#include "core/service/connectionsettings.h"

#include <QCoroTask>
#include <QObject>

#include <memory>

namespace velko {

class ConstructorExcursionRepository;
class ConstructorExhibitRepository;
class ConstructorExporterRepository;
class ConstructorMuseumRepository;
class ConstructorRouteRepository;
class ConstructorSettingsRepository;

// The publication workflow behind the export dialog: the excursions to choose from, the check
// of the whole project, the confirmation of languages, then the upload with its progress. It
// outlives every dialog, so a run goes on when the dialog is closed.
//
// At most one publication runs at a time: while one runs, opening the dialog again shows its
// progress (InitExporter and the preparation are ignored) and a second confirmation is dropped,
// since two runs would race their uploads and documents.
class ExporterBloc : public QObject
{
    Q_OBJECT

public:
    ExporterBloc(ConstructorExhibitRepository &exhibits, ConstructorExporterRepository &exporter,
        ConstructorMuseumRepository &museum, ConstructorRouteRepository &routes,
        ConstructorSettingsRepository &settings, ConstructorExcursionRepository &excursions,
        QObject *parent = nullptr);
    ~ExporterBloc() override;

    const ExporterState &state() const { return m_state; }
    bool isPublishing() const { return m_publishing; }
    void add(const ExporterEvent &event);

    // The guide service publications go to: the build's apiURL unless a local service is used.
    void setServiceBaseUrl(const QString &baseUrl) { m_baseUrl = baseUrl; }
    const QString &serviceBaseUrl() const { return m_baseUrl; }
    // Publishes to another service, reached with these settings (a local guide service with
    // its own certificate).
    void setService(const QString &baseUrl, const ConnectionSettings &settings);

signals:
    void stateChanged(const velko::ExporterState &state);

private:
    void handle(const ExporterEvent &event);
    void initialize(const InitExporter &event);
    void prepare(const UploadingDataInitializationAsked &event);
    QCoro::Task<> publish(UploadingAsked event, QString folder);
    // Reads the media files on a worker, then shows the confirmation with their warnings,
    // unless another step began meanwhile.
    QCoro::Task<> checkMedia(
        ExportConfirmationState confirmation, QString folder, QList<MediaUse> uses, S s);
    QString projectFolder() const;
    void emitState(const ExporterState &state);

    ConstructorExhibitRepository &m_exhibits;
    ConstructorExporterRepository &m_exporter;
    ConstructorMuseumRepository &m_museum;
    ConstructorRouteRepository &m_routes;
    ConstructorSettingsRepository &m_settings;
    ConstructorExcursionRepository &m_excursions;
    std::unique_ptr<ConstructorExporterRepository> m_otherService;
    QString m_baseUrl = apiURL;
    bool m_publishing = false;
    // Counts the steps that make a media check's answer stale.
    int m_mediaRun = 0;
    ExporterState m_state = ExporterInitial{};
};

} // namespace velko
