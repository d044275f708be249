#include "translationbloc.h"

#include "core/documents/documentreaderror.h"
#include "core/settings/constructorsettingsrepository.h"

#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoroFuture>

#include <memory>

namespace velko {

TranslationBloc::TranslationBloc(TranslationStores stores, ConstructorSettingsRepository &settings,
    QObject *parent, const QString &indexDirectory)
    : QObject(parent)
    , m_stores(stores)
    , m_settings(settings)
    , m_index(indexDirectory)
{ }

void TranslationBloc::add(const TranslationEvent &event)
{
    // Held by pointer: a copy of the variant inside the timer's functor makes GCC 12 warn about
    // an uninitialised member once the call is inlined.
    QTimer::singleShot(0, this,
        [this, queued = std::make_shared<const TranslationEvent>(event)] { handle(*queued); });
}

struct TranslationBloc::Loaded
{
    TranslationDocuments documents;
    std::optional<QString> error;
    TranslationInventory inventory;
    TranslationMatrix matrix;
    // The reading before, whose inventory and matrix are kept when the same lists are read.
    std::optional<TranslationDocuments> earlierDocuments;
    TranslationInventory earlierInventory;
    TranslationMatrix earlierMatrix;
};

TranslationBloc::Loaded TranslationBloc::startReadingAgain(const std::optional<QString> &folder)
{
    Loaded loaded = startReading(m_stores, folder);
    if (m_documentsRead) {
        loaded.earlierDocuments = m_documents;
        loaded.earlierInventory = m_inventory;
        loaded.earlierMatrix = m_matrix;
    }
    return loaded;
}

void TranslationBloc::load(TranslationState &next)
{
    // What is read now is newer than any reading on its way.
    ++m_loads;
    const std::optional<QString> folder = m_settings.getAssetDirectory();
    take(finishReading(m_stores, folder, startReadingAgain(folder)), next);
}

TranslationNotice TranslationBloc::notice(
    TranslationNotice::Kind kind, int count, const QString &text)
{
    return TranslationNotice{kind, count, text, ++m_serial};
}

void TranslationBloc::handle(const TranslationEvent &event)
{
    TranslationState next = m_state;
    next.notice.reset();

    if (std::holds_alternative<TranslationOverviewRequested>(event)
        || std::holds_alternative<ProjectFolderChanged>(event)) {
        // A file's plan was made against the documents as they were; it goes with them. A file
        // still being read is planned against the documents read now.
        next.importPlan.reset();
        if (std::holds_alternative<ProjectFolderChanged>(event)) {
            ++m_reading;
            next.importReading.clear();
        }
        // The documents of a large museum take seconds to read: the tab shows at once.
        next.loading = true;
        emitState(next);
        loadInBackground();
        return;
    } else if (const auto *exporting = std::get_if<TranslationExportRequested>(&event)) {
        // Reading and writing the texts of a large museum takes half a second: off the UI
        // thread, the notice follows once the file is written.
        exportInBackground(*exporting);
        return;
    } else if (const auto *chosen = std::get_if<TranslationImportFileChosen>(&event)) {
        load(next);
        next.importPlan.reset();
        ++m_reading;
        next.importReading.clear();
        if (next.loadError) {
            next.notice = notice(TranslationNotice::failed, 0, *next.loadError);
        } else {
            next.importReading = QFileInfo(chosen->path).fileName();
            // The reading state goes out first: a small file may be read before the worker's
            // result is awaited, and its plan must not be overwritten by this older state.
            emitState(next);
            readImportFile(chosen->path, m_reading, next.inventory);
            return;
        }
    } else if (const auto *confirmed = std::get_if<TranslationImportConfirmed>(&event)) {
        const auto folder = m_settings.getAssetDirectory();
        if (!m_state.importPlan || !folder)
            return;
        const TranslationImportPlan plan = *m_state.importPlan;
        const TranslationDocuments applied
            = plan.applyTo(m_documents, m_state.inventory, confirmed->accepted);
        const TranslationDocuments::Changed changed = applied.changedFrom(m_documents);
        const int count = plan.appliedCount(confirmed->accepted);
        applied.save(m_stores, *folder, changed);
        next.importPlan.reset();
        load(next);
        next.notice = notice(TranslationNotice::imported, count, plan.language);
        emitState(next);
        if (changed.any())
            emit documentsChanged();
        return;
    } else if (std::holds_alternative<TranslationImportCancelled>(event)) {
        next.importPlan.reset();
        ++m_reading;
        next.importReading.clear();
    }
    emitState(next);
}

TranslationBloc::Loaded TranslationBloc::startReading(
    const TranslationStores &stores, const std::optional<QString> &folder)
{
    Loaded loaded;
    if (folder) {
        try {
            loaded.documents = TranslationDocuments::readMuseum(stores, *folder);
        } catch (const DocumentReadError &error) {
            loaded.error = QString::fromStdString(error.what());
        }
    }
    return loaded;
}

TranslationBloc::Loaded TranslationBloc::finishReading(
    const TranslationStores &stores, const std::optional<QString> &folder, Loaded loaded)
{
    if (folder && !loaded.error) {
        try {
            loaded.documents.readLists(stores, *folder);
        } catch (const DocumentReadError &error) {
            loaded.error = QString::fromStdString(error.what());
        }
    }
    // Nothing of documents that could not all be read.
    if (loaded.error)
        loaded.documents = {};
    // The tab is read anew whenever it is shown and before every export: what nobody saved
    // since is not gathered again, which at 2,000 exhibits takes a noticeable moment.
    if (!loaded.error && loaded.earlierDocuments
        && loaded.documents.sameReadingAs(*loaded.earlierDocuments)) {
        loaded.inventory = std::move(loaded.earlierInventory);
        loaded.matrix = std::move(loaded.earlierMatrix);
    } else {
        loaded.inventory = TranslationInventory::fromDocuments(loaded.documents);
        loaded.matrix = TranslationMatrix::fromInventory(loaded.inventory);
    }
    loaded.earlierDocuments.reset();
    loaded.earlierInventory = {};
    loaded.earlierMatrix = {};
    return loaded;
}

void TranslationBloc::take(Loaded loaded, TranslationState &next)
{
    m_documents = std::move(loaded.documents);
    m_documentsRead = true;
    m_inventory = loaded.inventory;
    m_matrix = loaded.matrix;
    next.loading = false;
    next.loadError = std::move(loaded.error);
    next.inventory = std::move(loaded.inventory);
    next.matrix = std::move(loaded.matrix);
}

// Outside the coroutine: GCC 12 destroys the captures of a lambda made inside one twice.
QFuture<std::optional<TranslationMatrix>> TranslationBloc::findLater(
    const TranslationMatrixIndex &index, const QString &folder,
    const TranslationDocuments::Stamps &stamps)
{
    return QtConcurrent::run([index, folder, stamps] { return index.find(folder, stamps); });
}

void TranslationBloc::keepLater(const TranslationMatrixIndex &index, const QString &folder,
    const TranslationDocuments::Stamps &stamps, const TranslationMatrix &matrix)
{
    // On a worker: a large museum's matrix takes a few milliseconds to write.
    QThreadPool::globalInstance()->start(
        [index, folder, stamps, matrix] { index.keep(folder, stamps, matrix); });
}

QCoro::Task<> TranslationBloc::loadInBackground()
{
    const int loads = ++m_loads;
    const QPointer<TranslationBloc> self(this);
    const std::optional<QString> folder = m_settings.getAssetDirectory();
    // Taken before the reading and again after it: when they agree, what was read is what the
    // files hold under these stamps.
    const std::optional<TranslationDocuments::Stamps> stamps = folder && m_index.isEnabled()
        ? TranslationDocuments::stamps(m_stores, *folder)
        : std::nullopt;
    Loaded started = startReadingAgain(folder);
    // The documents of a large museum take seconds to read: the matrix kept for the same files
    // is shown until the reading ends.
    std::optional<TranslationMatrix> kept;
    if (stamps && !started.error) {
        kept = co_await findLater(m_index, *folder, *stamps);
        if (!self || loads != m_loads)
            co_return;
        if (kept && m_state.loading && !(*kept == m_state.matrix)) {
            TranslationState next = m_state;
            next.matrix = *kept;
            emitState(next);
        }
    }
    const QFuture<Loaded> future
        = QtConcurrent::run([stores = m_stores, folder, started = std::move(started)]() mutable {
              return finishReading(stores, folder, std::move(started));
          });
    Loaded loaded = co_await future;
    if (!self || loads != m_loads)
        co_return;
    if (stamps && !loaded.error && !(kept && *kept == loaded.matrix)
        && TranslationDocuments::stamps(m_stores, *folder) == stamps) {
        keepLater(m_index, *folder, *stamps, loaded.matrix);
    }
    TranslationState next = m_state;
    take(std::move(loaded), next);
    emitState(next);
}

// An export as made on the worker thread: the documents read again, and how the file's writing
// ended.
struct TranslationBloc::Exported
{
    Loaded loaded;
    int count = 0;
    // Why nothing was written, naming the file; none when it was.
    std::optional<QString> failure;
};

QCoro::Task<> TranslationBloc::exportInBackground(TranslationExportRequested request)
{
    // What is read now is newer than any reading on its way.
    const int loads = ++m_loads;
    const QPointer<TranslationBloc> self(this);
    const std::optional<QString> folder = m_settings.getAssetDirectory();
    const QFuture<Exported> future = QtConcurrent::run(
        [stores = m_stores, folder, started = startReadingAgain(folder), request]() mutable {
            Exported done{finishReading(stores, folder, std::move(started)), 0, std::nullopt};
            if (done.loaded.error) {
                done.failure = done.loaded.error;
                return done;
            }
            const QList<TranslationUnit> units
                = done.loaded.inventory.units(request.language, request.itemIds);
            QString writeError;
            const QByteArray bytes = writeTranslationFile(
                units, request.language, request.format, &writeError, request.fillWithSource);
            QSaveFile file(request.path);
            const bool written = writeError.isEmpty() && file.open(QIODevice::WriteOnly)
                && file.write(bytes) >= 0 && file.commit();
            if (written)
                done.count = int(units.size());
            else
                done.failure = request.path + QStringLiteral(": ")
                    + (writeError.isEmpty() ? file.errorString() : writeError);
            return done;
        });
    Exported done = co_await future;
    if (!self)
        co_return;
    TranslationState next = m_state;
    next.notice.reset();
    // A reading started since is newer than this one.
    if (loads == m_loads)
        take(std::move(done.loaded), next);
    next.notice = done.failure ? notice(TranslationNotice::failed, 0, *done.failure)
                               : notice(TranslationNotice::exported, done.count, request.path);
    emitState(next);
}

// The file as read on the worker thread, with its plan when it could be read.
struct TranslationBloc::ImportRead
{
    std::variant<TranslationFile, TranslationFileError> file;
    std::optional<TranslationImportPlan> plan;
};

QCoro::Task<> TranslationBloc::readImportFile(
    QString path, int reading, TranslationInventory inventory)
{
    const QPointer<TranslationBloc> self(this);
    const QFuture<ImportRead> future = QtConcurrent::run([path, inventory] {
        ImportRead read{readTranslationFile(path), std::nullopt};
        if (const auto *file = std::get_if<TranslationFile>(&read.file))
            read.plan = TranslationImportPlan::make(inventory, *file);
        return read;
    });
    const ImportRead read = co_await future;
    if (!self || reading != m_reading)
        co_return;
    TranslationState next = m_state;
    next.notice.reset();
    next.importReading.clear();
    const QString name = QFileInfo(path).fileName();
    if (next.loadError) {
        next.notice = notice(TranslationNotice::failed, 0, *next.loadError);
    } else if (const auto *error = std::get_if<TranslationFileError>(&read.file)) {
        next.notice = notice(TranslationNotice::failed, 0, error->describe(name));
    } else {
        // The documents were read again meanwhile (the tab shown anew): plan against them.
        next.importPlan = next.inventory == inventory
            ? *read.plan
            : TranslationImportPlan::make(next.inventory, std::get<TranslationFile>(read.file));
        next.importFileName = name;
    }
    emitState(next);
}

void TranslationBloc::emitState(const TranslationState &state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(m_state);
}

} // namespace velko
