/*
 * Keeps one keyring entry per project folder under a service name, with an in-memory map of keys
 * set or remembered this run that get() consults before the keyring. get() blocks in a local event
 * loop until its read job finishes. set() records the key, starts a write or delete job and counts
 * it in m_pendingWrites, which waitForPendingWrites() waits down to zero. Keyring errors from both
 * paths go through reportFailure(), which stores, logs and signals them.
 */
#include "museumkeystore.h"

#include "documentfiles.h"

#include "core/utils/logfile.h"

#include <QDir>
#include <QEventLoop>

#include <qt6keychain/keychain.h>

namespace velko {

namespace {

// A function-local static, made from kService on its first call; setDefaultService() assigns
// through the returned reference, so only stores constructed afterwards use the new name.
QString &defaultServiceName()
{
    static QString service = MuseumKeyStore::kService;
    return service;
}

} // namespace

MuseumKeyStore::MuseumKeyStore(QObject *parent)
    : MuseumKeyStore(defaultService(), parent)
{ }

QString MuseumKeyStore::defaultService()
{
    return defaultServiceName();
}

void MuseumKeyStore::setDefaultService(const QString &service)
{
    defaultServiceName() = service;
}

MuseumKeyStore::MuseumKeyStore(const QString &service, QObject *parent)
    : QObject(parent)
    , m_service(service)
{ }

QString MuseumKeyStore::entryName(const QString &folder)
{
    return QStringLiteral("museum-key:") + documentfiles::folderIdentity(folder);
}

std::optional<QString> MuseumKeyStore::get(const QString &folder)
{
    const QString entry = entryName(folder);
    // A key set or remembered this run wins over the keyring; an empty one stands for a key set to
    // nothing, so it answers none without asking the keyring.
    const auto remembered = m_setThisRun.constFind(entry);
    if (remembered != m_setThisRun.cend()) {
        if (remembered->isEmpty())
            return std::nullopt;
        return *remembered;
    }

    // The keyring answers asynchronously; reads of documents are synchronous, so wait here.
    auto *job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(entry);
    job->setInsecureFallback(false);
    job->setAutoDelete(true);
    QKeychain::Error error = QKeychain::NoError;
    QString errorString;
    QString key;
    QEventLoop loop;
    connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job *) {
        error = job->error();
        errorString = job->errorString();
        key = job->textData();
        loop.quit();
    });
    job->start();
    // User input is held back while waiting, so a click cannot start another action in the middle
    // of the read; other events still run.
    loop.exec(QEventLoop::ExcludeUserInputEvents);

    // A missing entry is the ordinary no-key answer; only other errors are reported.
    if (error == QKeychain::EntryNotFound)
        return std::nullopt;
    if (error != QKeychain::NoError) {
        reportFailure(folder, errorString);
        return std::nullopt;
    }
    if (key.isEmpty())
        return std::nullopt;
    return key;
}

void MuseumKeyStore::set(const QString &folder, const QString &key)
{
    const QString entry = entryName(folder);
    // Stored before the job starts, so a get() right after set() returns this key while the write
    // is still pending, and also if it fails.
    m_setThisRun.insert(entry, key);

    QKeychain::Job *job = nullptr;
    if (key.isEmpty()) {
        job = new QKeychain::DeletePasswordJob(m_service);
    } else {
        auto *write = new QKeychain::WritePasswordJob(m_service);
        write->setTextData(key);
        job = write;
    }
    job->setKey(entry);
    job->setInsecureFallback(false);
    job->setAutoDelete(true);
    // Counted before start(), so waitForPendingWrites() accounts for the job however soon it
    // finishes; the finished handler takes it off again.
    ++m_pendingWrites;
    connect(job, &QKeychain::Job::finished, this, [this, folder](QKeychain::Job *done) {
        --m_pendingWrites;
        // Emptying an entry that does not exist is no failure.
        if (done->error() != QKeychain::NoError && done->error() != QKeychain::EntryNotFound)
            reportFailure(folder, done->errorString());
    });
    job->start();
}

void MuseumKeyStore::remember(const QString &folder, const QString &key)
{
    m_setThisRun.insert(entryName(folder), key);
}

void MuseumKeyStore::waitForPendingWrites()
{
    if (m_pendingWrites == 0)
        return;
    QEventLoop loop;
    while (m_pendingWrites > 0)
        loop.processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
}

void MuseumKeyStore::reportFailure(const QString &folder, const QString &message)
{
    m_lastError = message;
    LogFile::error(QStringLiteral("keyring"),
        QStringLiteral("the museum key of %1: %2").arg(QDir::toNativeSeparators(folder), message));
    emit failed(folder, message);
}

} // namespace velko
