/*
 * Drives the export dialog as a state machine. Events posted through add run later on the event
 * loop, and each handler reports a new ExporterState through emitState. Initialization lists the
 * stored excursions. Preparation builds a publication plan and surveys the media on a worker
 * before it shows the confirmation. Publication runs the whole upload as a coroutine. m_publishing
 * blocks service changes, initialization, preparation and a second publication while a run is
 * going. m_mediaRun lets a newer initialize or prepare discard the result of an older media
 * survey.
 */
#include "core/exporter/exporterbloc.h"

#include "core/documents/documentreaderror.h"
#include "core/exporter/errordescriptions.h"
#include "core/exporter/publicationplan.h"
#include "core/media/mediacheck.h"
#include "core/service/constructorexporterrepository.h"
#include "core/settings/constructorsettingsrepository.h"
#include "core/store/constructorexcursionrepository.h"

#include <QCoroFuture>
#include <QPointer>
#include <QTimer>
#include <QtConcurrent>

#include <stdexcept>

namespace velko {

ExporterBloc::ExporterBloc(ConstructorExhibitRepository &exhibits,
    ConstructorExporterRepository &exporter, ConstructorMuseumRepository &museum,
    ConstructorRouteRepository &routes, ConstructorSettingsRepository &settings,
    ConstructorExcursionRepository &excursions, QObject *parent)
    : QObject(parent)
    , m_exhibits(exhibits)
    , m_exporter(exporter)
    , m_museum(museum)
    , m_routes(routes)
    , m_settings(settings)
    , m_excursions(excursions)
{ }

ExporterBloc::~ExporterBloc() = default;

void ExporterBloc::setService(const QString &baseUrl, const ConnectionSettings &settings)
{
    // The repository of a run in progress stays until the run ends.
    if (m_publishing)
        return;
    // m_exporter stays as the fallback; publish uses m_otherService whenever one has been set
    // here.
    m_baseUrl = baseUrl;
    m_otherService = std::make_unique<ConstructorExporterRepository>(settings);
}

void ExporterBloc::add(const ExporterEvent &event)
{
    // The zero timer runs the handler later on the event loop, never inside this call. The event
    // is copied into the lambda.
    QTimer::singleShot(0, this, [this, event] {
        // Without a project folder the handler ends here and the dialog keeps its page: the
        // museum editor, and with it the dialog, is reachable only with a folder.
        try {
            handle(event);
        } catch (const std::logic_error &) { }
    });
}

void ExporterBloc::handle(const ExporterEvent &event)
{
    // Events of any other alternative are ignored. projectFolder() for a publication is evaluated
    // before the coroutine starts, so a missing folder throws into add's catch.
    if (const auto *init = std::get_if<InitExporter>(&event))
        initialize(*init);
    else if (const auto *asked = std::get_if<UploadingDataInitializationAsked>(&event))
        prepare(*asked);
    else if (const auto *confirmed = std::get_if<UploadingAsked>(&event))
        publish(*confirmed, projectFolder());
}

QString ExporterBloc::projectFolder() const
{
    const std::optional<QString> folder = m_settings.getAssetDirectory();
    if (!folder)
        throw std::logic_error("the export needs a project folder");
    return *folder;
}

void ExporterBloc::initialize(const InitExporter &event)
{
    // The dialog opened again during a run shows that run's progress.
    if (m_publishing)
        return;
    const QString folder = projectFolder();
    // Raising the counter makes any media survey still in flight drop its result.
    ++m_mediaRun;
    try {
        const auto excursions = m_excursions.getModel(folder);
        // A null list and an empty list both lead to the not-found error, with no event kept for a
        // retry.
        if (excursions && !excursions->isEmpty())
            emitState(ExporterExcursionsList{*excursions});
        else
            emitState(ExporterErrorState{{getExcursionsNotFound(event.s)}, std::nullopt});
    } catch (const DocumentReadError &error) {
        emitState(ExporterErrorState{
            {getFileNotReadable(error.filePath(), error.message(), event.s)}, std::nullopt});
    }
}

void ExporterBloc::prepare(const UploadingDataInitializationAsked &event)
{
    if (m_publishing)
        return;
    const QString folder = projectFolder();
    ++m_mediaRun;
    const auto plan = preparePublication(
        folder, event.excursionsList, event.s, PublicationStores{m_museum, m_exhibits, m_routes});
    if (!plan.isSuccess()) {
        emitState(ExporterErrorState{*plan.error(), std::nullopt});
        return;
    }
    const PublicationPlan &p = plan.value();
    // The confirmation keeps this request inside UploadingAsked, so confirming publishes exactly
    // this plan.
    const PublicationRequest request{p.assets, p.museum, p.excursions, p.museumAvailableLanguages,
        p.excursionsAvailableLanguages, p.possibleMuseumPageLanguages};
    ExportConfirmationState confirmation{p.excursionsAliases, p.excursionsAvailableLanguages,
        p.museumAvailableLanguages, p.possibleMuseumPageLanguages,
        p.possibleMuseumDescriptionLanguages, p.missingLanguages, UploadingAsked{request, event.s},
        std::nullopt};
    checkMedia(std::move(confirmation), folder, MediaCheck::usesOf(p, event.s), event.s);
}

QCoro::Task<> ExporterBloc::checkMedia(
    ExportConfirmationState confirmation, QString folder, QList<MediaUse> uses, S s)
{
    // Captured before suspending. Once the worker returns, a different counter means a later
    // initialize or prepare has replaced this survey.
    const int run = m_mediaRun;
    // This state is shown while the worker reads the files.
    emitState(ExporterInitial{});
    const QPointer<ExporterBloc> self(this);
    // The files are read on a worker thread: thousands of them, on a network folder, would
    // stall the window. Awaited through a named future: GCC 12 mishandles a temporary in a
    // co_await expression.
    const PublicationRequest request = confirmation.onConfirmation.request;
    const QFuture<std::pair<QList<MediaFile>, std::optional<DownloadSizes>>> reading
        = QtConcurrent::run([folder, uses, request] {
              std::optional<DownloadSizes> sizes;
              try {
                  sizes = DownloadSizes::measure(folder, request);
              } catch (const std::exception &) {
                  // A model the document cannot be assembled from fails the publication with
                  // its own message; the page goes without sizes.
              }
              return std::pair{MediaCheck::survey(folder, uses), sizes};
          });
    const auto [files, sizes] = co_await reading;
    // self covers a bloc destroyed while this coroutine was suspended, and a publication that has
    // started wins over a late survey.
    if (!self || run != m_mediaRun || m_publishing)
        co_return;
    confirmation.downloadSizes = sizes;
    confirmation.mediaWarnings = MediaCheck::warnings(files, uses, s);
    emitState(confirmation);
}

QCoro::Task<> ExporterBloc::publish(UploadingAsked event, QString folder)
{
    if (m_publishing)
        co_return;
    m_publishing = true;
    const QPointer<ExporterBloc> self(this);
    // Progress from a run that outlives the bloc is dropped by the QPointer test.
    const auto onProgress = [this, self](const PublicationProgress &progress) {
        if (self)
            emitState(ExporterUploadingInProcess{progress.processDetail, progress.transfer});
    };
    QCoro::Task<std::optional<VelkoErrorDescription>> running = runPublication(event.request,
        folder, event.s,
        PublicationService{m_otherService ? *m_otherService : m_exporter, m_baseUrl}, onProgress);
    std::optional<VelkoErrorDescription> failure;
    try {
        failure = co_await running;
    } catch (...) {
        // A programming error; the next run must still be able to start.
        if (self)
            m_publishing = false;
        // The flag is reset only while the bloc still exists, and the exception then passes on to
        // whoever awaits this task.
        throw;
    }
    if (!self)
        co_return;
    m_publishing = false;
    // Only a network or server failure keeps the event, so the error page can offer to run the
    // same publication again.
    if (failure)
        emitState(ExporterErrorState{
            {*failure}, mayPassOnRetry(*failure, event.s) ? std::optional(event) : std::nullopt});
    else
        emitState(ExportComplete{});
}

void ExporterBloc::emitState(const ExporterState &state)
{
    // An equal state is dropped, so listeners see each change once; this relies on ExporterState's
    // equality.
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(m_state);
}

} // namespace velko
