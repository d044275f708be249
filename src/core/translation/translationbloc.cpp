#include "translationbloc.h"

#include "documents/documentreaderror.h"
#include "settings/constructorsettingsrepository.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QTimer>

#include <memory>

namespace velko {

TranslationBloc::TranslationBloc(
    TranslationStores stores, ConstructorSettingsRepository &settings, QObject *parent)
    : QObject(parent)
    , m_stores(stores)
    , m_settings(settings)
{ }

void TranslationBloc::add(const TranslationEvent &event)
{
    // Held by pointer: a copy of the variant inside the timer's functor makes GCC 12 warn about
    // an uninitialised member once the call is inlined.
    QTimer::singleShot(0, this,
        [this, queued = std::make_shared<const TranslationEvent>(event)] { handle(*queued); });
}

void TranslationBloc::load(TranslationState &next)
{
    next.loadError.reset();
    m_documents = {};
    if (const auto folder = m_settings.getAssetDirectory()) {
        try {
            m_documents = TranslationDocuments::read(m_stores, *folder);
        } catch (const DocumentReadError &error) {
            next.loadError = QString::fromStdString(error.what());
        }
    }
    next.inventory = TranslationInventory::fromDocuments(m_documents);
    next.matrix = TranslationMatrix::fromInventory(next.inventory);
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
        // A file's plan was made against the documents as they were; it goes with them.
        next.importPlan.reset();
        load(next);
    } else if (const auto *exporting = std::get_if<TranslationExportRequested>(&event)) {
        load(next);
        if (next.loadError) {
            next.notice = notice(TranslationNotice::failed, 0, *next.loadError);
        } else {
            const QList<TranslationUnit> units
                = next.inventory.units(exporting->language, exporting->itemIds);
            QSaveFile file(exporting->path);
            const bool written = file.open(QIODevice::WriteOnly)
                && file.write(writeTranslationFile(
                       units, exporting->language, exporting->format, exporting->fillWithSource))
                    >= 0
                && file.commit();
            next.notice = written
                ? notice(TranslationNotice::exported, int(units.size()), exporting->path)
                : notice(TranslationNotice::failed, 0,
                    exporting->path + QStringLiteral(": ") + file.errorString());
        }
    } else if (const auto *chosen = std::get_if<TranslationImportFileChosen>(&event)) {
        load(next);
        const QString name = QFileInfo(chosen->path).fileName();
        const auto read = readTranslationFile(chosen->path);
        if (next.loadError) {
            next.notice = notice(TranslationNotice::failed, 0, *next.loadError);
        } else if (const auto *error = std::get_if<TranslationFileError>(&read)) {
            next.notice = notice(TranslationNotice::failed, 0, error->describe(name));
        } else {
            next.importPlan
                = TranslationImportPlan::make(next.inventory, std::get<TranslationFile>(read));
            next.importFileName = name;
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
