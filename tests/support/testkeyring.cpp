/*
 * Points the tests' keyring stores at their own service and decides once per process whether the
 * system keyring works. It does so by writing an entry, reading it back through a fresh store and
 * removing it. forgetMuseumKeys uses that answer so cleanup touches the keyring only when one
 * answers.
 */
#include "testkeyring.h"

#include "core/store/museumkeystore.h"
#include "core/store/projectstores.h"

#include <QCoreApplication>
#include <QDir>

namespace velko::test {

namespace {

bool probeKeyring()
{
    // Without a session bus the keyring library would try to start one.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return false;
    // The process id gives suites probing side by side separate entries.
    const QString folder = QDir::tempPath() + QStringLiteral("/velko-keyring-probe-")
        + QString::number(QCoreApplication::applicationPid());
    const QString probe = QStringLiteral("probe");
    MuseumKeyStore writer(kTestKeyringService, nullptr);
    writer.set(folder, probe);
    writer.waitForPendingWrites();
    bool answers = writer.lastError().isEmpty();
    if (answers) {
        // Another store has nothing in memory: it asks the keyring.
        MuseumKeyStore reader(kTestKeyringService, nullptr);
        answers = reader.get(folder) == std::optional(probe);
    }
    // Clearing the probe's key runs whether or not the probe succeeded.
    writer.set(folder, QString());
    writer.waitForPendingWrites();
    if (!answers)
        qInfo("The keyring does not answer: %s", qPrintable(writer.lastError()));
    return answers;
}

} // namespace

void useTestKeyringService()
{
    MuseumKeyStore::setDefaultService(kTestKeyringService);
}

bool keyringRequired()
{
    return qEnvironmentVariable("VELKO_TEST_KEYRING_REQUIRED") == QStringLiteral("1");
}

bool keyringAnswers()
{
    // A function-local static, so the probe runs on the first call only.
    static const bool answers = probeKeyring();
    return answers;
}

void forgetMuseumKeys(const QStringList &folders, const QString &service)
{
    if (!keyringAnswers())
        return;
    ProjectStores stores(service);
    for (const QString &folder : folders)
        stores.keys().set(folder, QString());
    stores.waitForPendingWrites();
}

} // namespace velko::test
