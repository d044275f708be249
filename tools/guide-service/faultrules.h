#pragma once

#include <QString>

#include <optional>
#include <string>

namespace velko::guideservice {

// A failure the service is told to act out, from faults.json in the data folder. The file is
// read on every request and every TLS handshake, so a test changes behaviour by rewriting it.
// It holds a JSON array of rules; the first rule whose "method" and "path" (the target without
// query) match a request applies to it:
//   {"method": "GET", "path": "/admin/assets_info", "action": "status", "status": 503,
//    "body": "...", "contentType": "..."}   answer with this status and body
//   {..., "action": "stall"}                 read the request, never answer, keep the
//                                            connection open until the client leaves
//   {..., "action": "reset", "afterBytes": N} drop the connection (TCP reset) once N bytes of
//                                            the body (of the file part, for an upload) arrived
//   {..., "action": "redirect", "status": 302, "location": "https://..."}
// A rule applies before the credentials are checked. One rule without method and path acts on
// connections instead of requests:
//   {"action": "otherHostCertificate"}       new connections get a certificate for another
//                                            host name, issued by the service's own certificate
struct FaultRule
{
    std::string action;
    int status = 0;
    std::string body;
    std::string contentType;
    std::string location;
    long long afterBytes = 0;

    // The rule for this request, if any. A faults.json that cannot be read as rules is
    // reported on stderr and ignored.
    static std::optional<FaultRule> find(
        const QString &faultsFile, const std::string &method, const std::string &path);
    // Whether the rules ask for the other host's certificate.
    static bool wantsOtherHostCertificate(const QString &faultsFile);
};

} // namespace velko::guideservice
