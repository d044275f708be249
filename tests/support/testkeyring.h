#pragma once

#include "core/store/museumkeystore.h"

#include <QString>
#include <QStringList>
#include <QTest>

namespace velko::test {

// The keyring service of every store a test makes without naming one, the application's
// included: tests never write into the entries of the author's own projects.
inline const QString kTestKeyringService = QStringLiteral("VelkoConstructorTest");

// Makes kTestKeyringService the default of the keyring stores; called before a suite runs.
void useTestKeyringService();

// Whether the keyring must be there: scripts/with-keyring.sh provides one and says so in
// VELKO_TEST_KEYRING_REQUIRED, so that a test needing it fails instead of being skipped.
bool keyringRequired();

// Whether the system keyring answers on the session bus: an entry of the test service is
// stored, read back by another store and removed (once per process).
bool keyringAnswers();

// Removes what the folders hold in the keyring under the service (by default the one the stores
// a test makes without naming one use), when the keyring answers; for a test's cleanup().
void forgetMuseumKeys(
    const QStringList &folders, const QString &service = MuseumKeyStore::defaultService());

} // namespace velko::test

// Skips the calling test (or fails it, where a keyring must be there) with the reason.
#define VELKO_SKIP_WITHOUT_KEYRING(reason)                                                         \
    do {                                                                                           \
        if (velko::test::keyringRequired())                                                        \
            QFAIL(reason);                                                                         \
        QSKIP(reason);                                                                             \
    } while (false)

// Stops the calling test unless the system keyring answers.
#define VELKO_REQUIRE_KEYRING()                                                                    \
    do {                                                                                           \
        if (!velko::test::keyringAnswers())                                                        \
            VELKO_SKIP_WITHOUT_KEYRING("needs a keyring: run under scripts/with-keyring.sh");      \
    } while (false)
