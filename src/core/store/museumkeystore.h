#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <optional>

namespace velko {

// The museum key of each project folder, kept in the system keyring (Secret Service, Keychain,
// Credential Manager): one entry per folder, never in a file. Reads wait for the keyring;
// writes are started and reported through failed() when the keyring refuses them.
//
// The key last set for a folder during this run is also kept in memory, so it stays usable for
// the rest of the run (and is read back at once) even when the keyring is unavailable.
class MuseumKeyStore : public QObject
{
    Q_OBJECT

public:
    static inline const QString kService = QStringLiteral("VelkoConstructor");

    // A store under defaultService().
    explicit MuseumKeyStore(QObject *parent = nullptr);
    // A store under another keyring service name (tests keep their entries apart with it).
    MuseumKeyStore(const QString &service, QObject *parent);

    // The entry of a folder: "museum-key:" and the folder's canonical absolute path, so two
    // folders never share one and two spellings of one folder do.
    static QString entryName(const QString &folder);

    // The service of the stores made without one: kService, unless a test program chose its own
    // at start (before any store exists), so that it never writes into the author's entries.
    static QString defaultService();
    static void setDefaultService(const QString &service);

    // The folder's key: the one set during this run, else the keyring's. None when there is no
    // key, or when the keyring failed (lastError() and failed() tell why).
    std::optional<QString> get(const QString &folder);
    // Keeps the key for this run and starts storing it in the keyring; an empty key empties the
    // entry.
    void set(const QString &folder, const QString &key);
    // Uses the key for the folder for the rest of this run without storing it anywhere (a key
    // handed to one command-line run).
    void remember(const QString &folder, const QString &key);

    // Processes events until every keyring write started so far has finished.
    void waitForPendingWrites();

    // The keyring's message of the latest failure, or the empty text.
    QString lastError() const { return m_lastError; }

signals:
    // The keyring could not read or store the key of a folder; the message is the keyring's own.
    void failed(const QString &folder, const QString &keyringMessage);

private:
    void reportFailure(const QString &folder, const QString &message);

    QString m_service;
    QHash<QString, QString> m_setThisRun;
    int m_pendingWrites = 0;
    QString m_lastError;
};

} // namespace velko
