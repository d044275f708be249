#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <mutex>

namespace velko::guideservice {

// requests.jsonl in the data folder: one JSON object per line, appended and flushed at once,
// so a test can read what the service saw. Lines carry "event": "request" (method, target,
// headers with the credentials' value replaced by "[redacted]", and whether they were the
// museum's, as soon as a request head arrives), "upload" (a stored asset) or "document" (a
// stored publication). Safe to call from any thread.
class RequestLog
{
public:
    explicit RequestLog(QString path);
    void append(const nlohmann::ordered_json &entry);

private:
    QString m_path;
    std::mutex m_mutex;
};

} // namespace velko::guideservice
