#include "guideservice.h"

#include "assetuploadhandler.h"
#include "documenthandler.h"
#include "faultrules.h"
#include "fixedresponsehandler.h"

#include <QUrlQuery>

namespace velko::guideservice {

GuideService::GuideService(qint64 museumId, const QString &museumKey, const QString &dataDirectory)
    : m_expectedAuthorization(
          "Basic " + (QByteArray::number(museumId) + ':' + museumKey.toUtf8()).toBase64())
    , m_faultsFile(dataDirectory + QStringLiteral("/faults.json"))
    , m_log(dataDirectory + QStringLiteral("/requests.jsonl"))
    , m_assets(dataDirectory)
    , m_documents(dataDirectory)
{
}

bool GuideService::isAuthorized(const HttpRequest &request) const
{
    return request.header("authorization").trimmed() == m_expectedAuthorization;
}

std::unique_ptr<BodyHandler> GuideService::begin(const HttpRequest &request)
{
    nlohmann::ordered_json entry;
    entry["event"] = "request";
    entry["method"] = request.method.toStdString();
    entry["target"] = request.target.toStdString();
    entry["path"] = request.path.toStdString();
    nlohmann::ordered_json headers = nlohmann::ordered_json::object();
    for (const auto &[name, value] : request.headers)
        headers[name.toStdString()] = request.header(name).toStdString();
    entry["headers"] = headers;
    m_log.append(entry);

    if (const auto fault = FaultRule::find(m_faultsFile, request)) {
        if (fault->action == "stall")
            return std::make_unique<FixedResponseHandler>(std::nullopt);
        if (fault->action == "reset")
            return std::make_unique<FixedResponseHandler>(std::nullopt, fault->afterBytes);
        HttpResponse response{fault->status, fault->contentType, fault->body, {}};
        if (fault->action == "redirect")
            response.headers.append({"Location", fault->location});
        return std::make_unique<FixedResponseHandler>(response);
    }

    if (!isAuthorized(request)) {
        return std::make_unique<FixedResponseHandler>(
            HttpResponse::text(400, "wrong museum credentials"));
    }
    if (request.method == "GET" && request.path == "/admin/assets_info")
        return std::make_unique<FixedResponseHandler>(HttpResponse::json(200, m_assets.listJson()));
    if (request.method == "POST" && request.path == "/admin/add_asset") {
        const QString name = QUrlQuery(QString::fromLatin1(request.query))
                                 .queryItemValue(QStringLiteral("path"), QUrl::FullyDecoded);
        if (!AssetStore::isValidName(name)) {
            return std::make_unique<FixedResponseHandler>(
                HttpResponse::text(500, "the \"path\" query value is not a valid asset name"));
        }
        const QByteArray boundary = MultipartReceiver::boundaryOf(request.header("content-type"));
        if (boundary.isEmpty()) {
            return std::make_unique<FixedResponseHandler>(
                HttpResponse::text(500, "the body must be multipart/form-data with a boundary"));
        }
        return std::make_unique<AssetUploadHandler>(m_assets, m_log, name, boundary);
    }
    if (request.method == "POST" && request.path == "/admin/new_excursion_data")
        return std::make_unique<DocumentHandler>(m_documents, m_log,
                                                 request.header("content-type"));
    return std::make_unique<FixedResponseHandler>(HttpResponse::text(404, "no such operation"));
}

} // namespace velko::guideservice
