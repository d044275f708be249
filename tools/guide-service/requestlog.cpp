/*
 * Writes each entry as one JSON line, reopening the file in append mode on every call under a
 * mutex. An entry that cannot be written is dropped with a warning.
 */
#include "requestlog.h"

#include <QFile>

namespace velko::guideservice {

RequestLog::RequestLog(QString path)
    : m_path(std::move(path))
{ }

void RequestLog::append(const nlohmann::ordered_json &entry)
{
    const std::lock_guard lock(m_mutex);
    QFile file(m_path);
    if (!file.open(QIODevice::Append | QIODevice::WriteOnly)) {
        qWarning("velko-guide-service: cannot write %s", qPrintable(m_path));
        return;
    }
    file.write(QByteArray::fromStdString(entry.dump()) + '\n');
}

} // namespace velko::guideservice
