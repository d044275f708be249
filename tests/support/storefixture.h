#pragma once

#include "core/documents/documentreaderror.h"
#include "core/store/projectstores.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace velko::test {

// A project folder in a fresh temporary directory with one set of document stores (the key store
// under the test programs' keyring service); set up in a test's init() and torn down in its
// cleanup().
class StoreFixture
{
public:
    // Makes the temporary directory; the project folder is the subfolder of it, when named,
    // made as well. False when either cannot be made.
    bool setUp(const QString &subfolder = {});
    // Finishes pending writes, then removes everything.
    void tearDown();

    const QString &folder() const { return m_folder; }
    ProjectStores &stores() { return *m_stores; }
    DocumentWriter &writer() { return m_stores->writer(); }
    MuseumKeyStore &keys() { return m_stores->keys(); }

    // Reads "routes.json", "exhibits.json", "excursion.json" or else the museum through its
    // store: none when it reads, else the store's read error.
    std::optional<DocumentReadError> readError(const QString &fileName);

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
    std::unique_ptr<ProjectStores> m_stores;
};

} // namespace velko::test
