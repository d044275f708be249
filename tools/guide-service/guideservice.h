#pragma once

#include "assetstore.h"
#include "documentstore.h"
#include "requestlog.h"

#include <QString>

#include <functional>

namespace httplib {
class ContentReader;
struct Request;
struct Response;
class Server;
} // namespace httplib

namespace velko::guideservice {

struct FaultRule;

// The service's behaviour for one museum: credentials, the three operations, and the failures
// faults.json asks for. Requests arrive on the server's worker threads.
class GuideService
{
public:
    GuideService(qint64 museumId, const QString &museumKey, const QString &dataDirectory);

    // Answers every GET and POST the server receives.
    void serve(httplib::Server &server);
    const QString &faultsFile() const { return m_faultsFile; }

private:
    void answerGet(const httplib::Request &request, httplib::Response &response);
    void answerPost(const httplib::Request &request, httplib::Response &response,
        const httplib::ContentReader &reader);
    // Acts out the fault; reader is null for a request without a body to read.
    void actOut(const FaultRule &fault, const httplib::Request &request,
        httplib::Response &response, const httplib::ContentReader *reader);
    void receiveAsset(const httplib::Request &request, httplib::Response &response,
        const httplib::ContentReader &reader);
    void receiveDocument(const httplib::Request &request, httplib::Response &response,
        const httplib::ContentReader &reader);
    bool isAuthorized(const httplib::Request &request) const;
    void logRequest(const httplib::Request &request, bool authorized);

    // Reads the whole body, each piece's size handed to onBytes (false stops reading).
    static bool readBody(const httplib::Request &request, const httplib::ContentReader &reader,
        const std::function<bool(size_t)> &onBytes);

    std::string m_expectedAuthorization;
    QString m_faultsFile;
    RequestLog m_log;
    AssetStore m_assets;
    DocumentStore m_documents;
};

} // namespace velko::guideservice
