#pragma once

#include <QString>

#include <mutex>

class QTemporaryFile;

namespace velko::guideservice {

// Publication documents as received, byte for byte: <data>/documents/000001.json, 000002.json…
// Safe to use from any thread.
class DocumentStore
{
public:
    explicit DocumentStore(const QString &dataDirectory);

    const QString &folder() const { return m_folder; }
    // Moves a received document (a temporary file inside folder()) to the next number and
    // returns its path, or an empty text when it could not be kept.
    QString keep(QTemporaryFile &received);

private:
    QString m_folder;
    int m_next = 1;
    std::mutex m_mutex;
};

} // namespace velko::guideservice
