#pragma once

#include <QString>

#include <nlohmann/json.hpp>

namespace velko::guideservice {

// requests.jsonl in the data folder: one JSON object per line, appended and flushed at once,
// so a test can read what the service saw. Lines carry "event": "request" (method, target,
// headers, as soon as a request head arrives), "upload" (a stored asset) or "document" (a
// stored publication).
class RequestLog
{
public:
    explicit RequestLog(QString path);
    void append(const nlohmann::ordered_json &entry);

private:
    QString m_path;
};

} // namespace velko::guideservice
