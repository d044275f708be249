#pragma once

#include "translationdocuments.h"
#include "translationevent.h"
#include "translationmatrixindex.h"
#include "translationstate.h"

#include <QCoroTask>
#include <QFuture>
#include <QObject>

namespace velko {

class ConstructorSettingsRepository;

// The translation overview: the matrix of the saved documents, export of a language to a file,
// and taking a translated file back (a plan first, applied only when confirmed). Reads and
// writes through the editors' stores, in the project folder of the moment. With an index
// directory, the matrix is kept there between sessions and shown while the documents it was made
// from are read again.
class TranslationBloc : public QObject
{
    Q_OBJECT

public:
    TranslationBloc(TranslationStores stores, ConstructorSettingsRepository &settings,
        QObject *parent = nullptr, const QString &indexDirectory = {});

    const TranslationState &state() const { return m_state; }
    void add(const TranslationEvent &event);

signals:
    void stateChanged(const velko::TranslationState &state);
    // Documents were written: editors holding copies must read them again.
    void documentsChanged();

private:
    void handle(const TranslationEvent &event);
    void load(TranslationState &next);
    // The overview's reading: the documents, their inventory and matrix, made on a worker
    // thread; the latest one started is shown.
    QCoro::Task<> loadInBackground();
    // A reading in its steps: the museum (its key comes from the keyring, on this thread), then
    // the lists, the inventory and the matrix (any thread), then taken into the state.
    struct Loaded;
    static Loaded startReading(
        const TranslationStores &stores, const std::optional<QString> &folder);
    // startReading, with what the last reading made of the lists.
    Loaded startReadingAgain(const std::optional<QString> &folder);
    static Loaded finishReading(
        const TranslationStores &stores, const std::optional<QString> &folder, Loaded loaded);
    void take(Loaded loaded, TranslationState &next);
    // The matrix the index holds for the files of these stamps, read on a worker thread.
    static QFuture<std::optional<TranslationMatrix>> findLater(const TranslationMatrixIndex &index,
        const QString &folder, const TranslationDocuments::Stamps &stamps);
    static void keepLater(const TranslationMatrixIndex &index, const QString &folder,
        const TranslationDocuments::Stamps &stamps, const TranslationMatrix &matrix);
    int m_loads = 0;
    // Reads and plans the chosen file on a worker thread: a file of tens of megabytes takes
    // seconds, which the window must not stand still for.
    QCoro::Task<> readImportFile(QString path, int reading, TranslationInventory inventory);
    struct ImportRead;
    // Reads the documents again and writes the file on a worker thread.
    QCoro::Task<> exportInBackground(TranslationExportRequested request);
    struct Exported;
    TranslationNotice notice(TranslationNotice::Kind kind, int count, const QString &text);
    void emitState(const TranslationState &state);

    TranslationStores m_stores;
    ConstructorSettingsRepository &m_settings;
    TranslationMatrixIndex m_index;
    // The last reading and what was made of it.
    TranslationDocuments m_documents;
    TranslationInventory m_inventory;
    TranslationMatrix m_matrix;
    bool m_documentsRead = false;
    int m_serial = 0;
    // Names the file read of the moment; a read that was cancelled or overtaken is dropped.
    int m_reading = 0;
    TranslationState m_state;
};

} // namespace velko
