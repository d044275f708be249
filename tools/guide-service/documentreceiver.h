#pragma once

#include <QString>
#include <QTemporaryFile>

#include <string>

namespace velko::guideservice {

class DocumentStore;

// The body of POST /admin/new_excursion_data, spooled to disk as it arrives and kept by the
// store when it is a JSON object with the arrays "museum_descriptions", "museum" and
// "excursions", sent as application/json.
class DocumentReceiver
{
public:
    DocumentReceiver(DocumentStore &store, std::string contentType);

    bool receive(const char *data, size_t size);
    // After the body: the kept file's path and an empty problem, or the problem.
    QString keep(bool bodyRead, QString *keptPath);
    qint64 size() const { return m_size; }

private:
    DocumentStore &m_store;
    std::string m_contentType;
    QTemporaryFile m_file;
    bool m_writable;
    qint64 m_size = 0;
};

} // namespace velko::guideservice
