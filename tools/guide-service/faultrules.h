#pragma once

#include "httpmessage.h"

#include <QString>

#include <optional>

namespace velko::guideservice {

// A failure the service is told to act out, from faults.json in the data folder. The file is
// read on every request, so a test changes behaviour by rewriting it. It holds a JSON array of
// rules; the first rule whose "method" and "path" (the target without query) match applies:
//   {"method": "GET", "path": "/admin/assets_info", "action": "status", "status": 503,
//    "body": "...", "contentType": "..."}   answer with this status and body
//   {..., "action": "stall"}                 read the request, never answer
//   {..., "action": "reset", "afterBytes": N} drop the connection (TCP reset) after N body bytes
//   {..., "action": "redirect", "status": 302, "location": "https://..."}
// A rule applies before the credentials are checked.
struct FaultRule
{
    QByteArray action;
    int status = 0;
    QByteArray body;
    QByteArray contentType;
    QByteArray location;
    qint64 afterBytes = 0;

    // The rule for this request, if any. A faults.json that cannot be read as rules is
    // reported on stderr and ignored.
    static std::optional<FaultRule> find(const QString &faultsFile, const HttpRequest &request);
};

} // namespace velko::guideservice
