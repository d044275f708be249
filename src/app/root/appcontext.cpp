/*
 * Owns the stores and state holders of one run and creates each one the first time it is asked
 * for. Repositories are held in unique_ptr members, and blocs are made with the context as their
 * parent. The getters call one another, so asking for a bloc also creates the repositories and
 * settings it needs. The first store request creates ProjectStores and routes its failure signals
 * to brief messages on the dialog parent. The settings bloc reports the project folder, and a
 * later change of folder makes projectFolderChanged tell each existing bloc to reload. Widgets
 * reach the context through find and of, which read a property along their parent chain.
 */
#include "appcontext.h"

#include "app/widgets/briefmessage.h"
#include "app/pickers/nativedialogs.h"
#include "core/exhibit/exhibitbloc.h"
#include "core/excursion/excursionbloc.h"
#include "core/exporter/exporterbloc.h"
#include "core/l10n/s.h"
#include "core/museum/museumbloc.h"
#include "core/renderer/rendererbloc.h"
#include "core/routes/routebloc.h"
#include "core/service/constructorexporterrepository.h"
#include "core/store/projectstores.h"
#include "core/translation/translationbloc.h"
#include "core/settings/applicationlanguagerepository.h"
#include "core/settings/constructorsettingsrepository.h"
#include "core/settings/settingsbloc.h"
#include "core/settings/settingsbox.h"
#include "core/utils/contentlanguages.h"

#include <QStandardPaths>
#include <QThreadPool>
#include <QPointer>
#include <QWidget>

#include <stdexcept>

namespace velko {

AppContext::AppContext(SettingsBox &box, QWidget *dialogParent, QObject *parent)
    : QObject(parent)
    , m_box(box)
    , m_dialogParent(dialogParent)
{
    // The choice stays in effect for this run; the author learns it will not be remembered.
    // Queued, so that a language just chosen is already the one the message is in.
    connect(
        &m_box, &SettingsBox::writeFailed, this,
        [this](const QString &path, const QString &reason) {
            // With no dialog parent the message is dropped.
            if (m_dialogParent)
                BriefMessage::show(m_dialogParent, S().settingsNotSaved(path, reason));
        },
        Qt::QueuedConnection);
}

AppContext::~AppContext()
{
    // Large documents are read on the shared pool's threads through the stores: the reads end
    // before the stores go.
    QThreadPool::globalInstance()->waitForDone();
    // Runs after the pool has drained; if the stores were never made, there is nothing to wait
    // for.
    finishPendingWrites();
}

void AppContext::finishPendingWrites()
{
    if (m_stores)
        m_stores->waitForPendingWrites();
}

ProjectStores &AppContext::stores()
{
    if (m_stores)
        return *m_stores;
    // Made once, so the connections below are made only on this first call and each failure is
    // reported a single time.
    m_stores = std::make_unique<ProjectStores>();
    DocumentWriter *writer = &m_stores->writer();
    // A failed save must reach the author, who has already gone on working.
    connect(writer, &DocumentWriter::writeFailed, this,
        [this](const QString &path, const QString &message) {
            if (m_dialogParent)
                BriefMessage::show(m_dialogParent, S().documentNotSaved(path, message));
        });
    // The third argument is ignored; the message names only the file and where it was kept.
    connect(writer, &DocumentWriter::unreadableFileKept, this,
        [this](const QString &path, const QString &backup, const QString &) {
            if (m_dialogParent)
                BriefMessage::show(m_dialogParent, S().unreadableDocumentKept(path, backup));
        });
    // Another program's version is kept, but the author must know where it went.
    connect(writer, &DocumentWriter::changedFileKept, this,
        [this](const QString &path, const QString &backup) {
            if (m_dialogParent)
                BriefMessage::show(m_dialogParent, S().changedDocumentKept(path, backup));
        });
    connect(writer, &DocumentWriter::projectFolderMissing, this,
        [this](const QString &, const QString &folder) {
            if (m_dialogParent)
                BriefMessage::show(m_dialogParent, S().projectFolderMissing(folder));
        });
    // Failures of the museum key store reach the author the same way as failed document saves.
    connect(&m_stores->keys(), &MuseumKeyStore::failed, this,
        [this](const QString &, const QString &message) {
            if (m_dialogParent)
                BriefMessage::show(m_dialogParent, S().museumKeyNotStored(message));
        });
    return *m_stores;
}

DocumentWriter &AppContext::documentWriter()
{
    // Each of these forwards to stores(), so whichever is called first creates ProjectStores and
    // its connections.
    return stores().writer();
}

MuseumKeyStore &AppContext::museumKeyStore()
{
    return stores().keys();
}

ConstructorMuseumRepository &AppContext::museumRepository()
{
    return stores().museum();
}

ConstructorRouteRepository &AppContext::routeRepository()
{
    return stores().routes();
}

ConstructorExhibitRepository &AppContext::exhibitRepository()
{
    return stores().exhibits();
}

ConstructorExcursionRepository &AppContext::excursionRepository()
{
    return stores().excursions();
}

ConstructorExporterRepository &AppContext::exporterRepository()
{
    // The exporter repository is not part of ProjectStores and is created on its own.
    if (!m_exporterRepository)
        m_exporterRepository = std::make_unique<ConstructorExporterRepository>();
    return *m_exporterRepository;
}

MuseumBloc &AppContext::museumBloc()
{
    if (!m_museumBloc) {
        m_museumBloc = new MuseumBloc(museumRepository(), settingsRepository(), this);
        // Each bloc is sent its initializing event right after it is made, so every caller, the
        // first included, gets one that has already been started.
        m_museumBloc->add(InitializeMusemRequested{});
    }
    return *m_museumBloc;
}

RouteBloc &AppContext::routeBloc()
{
    if (!m_routeBloc) {
        // Building a bloc also builds each repository it takes, through their getters.
        m_routeBloc
            = new RouteBloc(routeRepository(), excursionRepository(), settingsRepository(), this);
        m_routeBloc->add(InitRoutesList{});
    }
    return *m_routeBloc;
}

ExhibitBloc &AppContext::exhibitBloc()
{
    if (!m_exhibitBloc) {
        m_exhibitBloc = new ExhibitBloc(
            exhibitRepository(), excursionRepository(), settingsRepository(), this);
        m_exhibitBloc->add(InitExhibitsList{});
    }
    return *m_exhibitBloc;
}

ExcursionBloc &AppContext::excursionBloc()
{
    if (!m_excursionBloc) {
        m_excursionBloc = new ExcursionBloc(excursionRepository(), exhibitRepository(),
            routeRepository(), settingsRepository(), this);
        m_excursionBloc->add(InitExcursionList{});
    }
    return *m_excursionBloc;
}

RendererBloc &AppContext::rendererBloc()
{
    // The renderer bloc takes no repositories and is sent no initializing event.
    if (!m_rendererBloc)
        m_rendererBloc = new RendererBloc(this);
    return *m_rendererBloc;
}

ExporterBloc &AppContext::exporterBloc()
{
    if (!m_exporterBloc) {
        m_exporterBloc
            = new ExporterBloc(exhibitRepository(), exporterRepository(), museumRepository(),
                routeRepository(), settingsRepository(), excursionRepository(), this);
        // A service chosen before the bloc exists is applied here; one chosen later is applied by
        // setOtherService.
        if (m_otherService)
            m_exporterBloc->setService(
                m_otherService->baseUrl, m_otherService->connectionSettings());
    }
    return *m_exporterBloc;
}

void AppContext::setOtherService(const std::optional<ServiceAddress> &address)
{
    // An address that is the build's default counts as no other service, so the exporter is not
    // told about it.
    m_otherService = address && !address->isBuildDefault() ? address : std::nullopt;
    if (m_exporterBloc && m_otherService)
        m_exporterBloc->setService(m_otherService->baseUrl, m_otherService->connectionSettings());
}

TranslationBloc &AppContext::translationBloc()
{
    if (!m_translationBloc) {
        // Without a cache folder (no home to put it in) nothing is kept.
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        // Example: an empty cache location gives an empty folder rather than
        // "/translation-overview" at the root of the file system.
        m_translationBloc
            = new TranslationBloc(TranslationStores::of(stores()), settingsRepository(), this,
                cache.isEmpty() ? QString() : cache + QStringLiteral("/translation-overview"));
    }
    return *m_translationBloc;
}

ApplicationLanguageRepository &AppContext::applicationLanguageRepository()
{
    if (!m_languageRepository)
        m_languageRepository = std::make_unique<ApplicationLanguageRepository>(m_box);
    return *m_languageRepository;
}

ConstructorSettingsRepository &AppContext::settingsRepository()
{
    if (!m_settingsRepository)
        m_settingsRepository = std::make_unique<ConstructorSettingsRepository>(m_box);
    return *m_settingsRepository;
}

SettingsBloc &AppContext::settingsBloc()
{
    if (!m_settingsBloc) {
        // Held as a QPointer, so the folder picker gets null rather than a dangling pointer if the
        // dialog parent is gone when the bloc asks.
        QPointer<QWidget> dialogParent = m_dialogParent;
        m_settingsBloc = new SettingsBloc(
            parseLocaleFromTag(QStringLiteral("en_US")), settingsRepository(),
            applicationLanguageRepository(),
            [dialogParent] { return NativeDialogs::chooseFolder(dialogParent); }, this);
        connect(
            m_settingsBloc, &SettingsBloc::stateChanged, this, [this](const SettingsState &state) {
                // States that repeat the known folder change nothing.
                if (state.assetsDirectory() == m_projectFolder)
                    return;
                // Example: the first report, from nothing to A, only records A; a later report,
                // from A to B, records B and calls projectFolderChanged.
                const bool switched = m_projectFolder.has_value();
                m_projectFolder = state.assetsDirectory();
                if (switched)
                    projectFolderChanged();
            });
        // Sent after the connection is made, so the state it produces reaches the handler above.
        m_settingsBloc->add(InitSettingsRequested{});
    }
    return *m_settingsBloc;
}

void AppContext::projectFolderChanged()
{
    // Holders not made yet load from the new folder when they are.
    if (m_museumBloc)
        m_museumBloc->add(ProjectFolderChanged{});
    if (m_routeBloc)
        m_routeBloc->add(ProjectFolderChanged{});
    if (m_exhibitBloc)
        m_exhibitBloc->add(ProjectFolderChanged{});
    if (m_excursionBloc)
        m_excursionBloc->add(ProjectFolderChanged{});
    if (m_translationBloc)
        m_translationBloc->add(ProjectFolderChanged{});
    // The preview is reset rather than reloaded, which returns it to its first screen.
    if (m_rendererBloc)
        m_rendererBloc->add(RendererReset{});
}

AppContext *AppContext::find(const QWidget *widget)
{
    // Walks from the widget up through its parents, and the nearest object that carries the
    // property wins.
    for (const QObject *o = widget; o; o = o->parent()) {
        const QVariant context = o->property("velkoAppContext");
        if (context.isValid())
            return static_cast<AppContext *>(context.value<void *>());
    }
    return nullptr;
}

AppContext &AppContext::of(const QWidget *widget)
{
    if (AppContext *context = find(widget))
        return *context;
    // Throws rather than returning null, so a view used outside the application fails at once;
    // find is the choice where having no context is acceptable.
    throw std::logic_error("a view of the application is used outside its root");
}

} // namespace velko
