/*
 * Answers HTTPS requests from the server's worker threads. Every request is logged first. A
 * matching fault rule is then acted out before the credentials are checked. Otherwise the request
 * goes to one of three operations. Those are the asset list, an asset upload written through the
 * asset store, and a document kept by the document store. Uploads and documents are written to the
 * request log once stored.
 */
#include "guideservice.h"

#include "assetreceiver.h"
#include "connectioncut.h"
#include "documentreceiver.h"
#include "faultrules.h"

#include <QUrlQuery>

#include <httplib.h>

namespace velko::guideservice {

namespace {

constexpr const char *kText = "text/plain; charset=utf-8";
constexpr const char *kJson = "application/json";

// The target without its query, as the client sent it.
std::string pathOf(const httplib::Request &request)
{
    // Without a "?", find gives npos and substr keeps the whole target.
    return request.target.substr(0, request.target.find('?'));
}

std::string queryOf(const httplib::Request &request)
{
    const auto question = request.target.find('?');
    return question == std::string::npos ? std::string() : request.target.substr(question + 1);
}

std::string lowerCase(std::string text)
{
    // Casting to unsigned char keeps std::tolower defined for bytes above 127.
    for (char &c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

// The expected header is "Basic " plus the Base64 of "<id>:<key>" in UTF-8; id 7 with key "k"
// encodes "7:k".
GuideService::GuideService(qint64 museumId, const QString &museumKey, const QString &dataDirectory)
    : m_expectedAuthorization("Basic "
        + (QByteArray::number(museumId) + ':' + museumKey.toUtf8()).toBase64().toStdString())
    , m_faultsFile(dataDirectory + QStringLiteral("/faults.json"))
    , m_log(dataDirectory + QStringLiteral("/requests.jsonl"))
    , m_assets(dataDirectory)
    , m_documents(dataDirectory)
{ }

void GuideService::serve(httplib::Server &server)
{
    // The ".*" patterns send every GET and POST target here, so unknown paths get this code's own
    // 404 rather than the library's.
    server.Get(".*", [this](const httplib::Request &request, httplib::Response &response) {
        answerGet(request, response);
    });
    server.Post(".*",
        [this](const httplib::Request &request, httplib::Response &response,
            const httplib::ContentReader &reader) { answerPost(request, response, reader); });
}

bool GuideService::isAuthorized(const httplib::Request &request) const
{
    std::string given = request.get_header_value("Authorization");
    // Only trailing spaces and tabs are forgiven; the scheme word and the encoded part must match
    // exactly, case included.
    while (!given.empty() && (given.back() == ' ' || given.back() == '\t'))
        given.pop_back();
    return given == m_expectedAuthorization;
}

void GuideService::logRequest(const httplib::Request &request, bool authorized)
{
    nlohmann::ordered_json entry;
    entry["event"] = "request";
    entry["method"] = request.method;
    entry["target"] = request.target;
    entry["path"] = pathOf(request);
    nlohmann::ordered_json headers = nlohmann::ordered_json::object();
    // Names are lower-cased so that "Accept" and "accept" merge into one key, their values joined
    // as "a, b".
    for (const auto &[name, value] : request.headers) {
        const std::string key = lowerCase(name);
        // The library files the connection's addresses among the headers.
        if (key == "remote_addr" || key == "remote_port" || key == "local_addr"
            || key == "local_port")
            continue;
        // The credentials never reach the log; whether they were right is kept instead.
        const std::string shown = key == "authorization" ? "[redacted]" : value;
        if (headers.contains(key))
            headers[key] = headers[key].get<std::string>() + ", " + shown;
        else
            headers[key] = shown;
    }
    entry["headers"] = headers;
    entry["authorized"] = authorized;
    m_log.append(entry);
}

bool GuideService::readBody(const httplib::Request &request, const httplib::ContentReader &reader,
    const std::function<bool(size_t)> &onBytes)
{
    // Only the sizes are passed on; the bytes themselves are dropped.
    const httplib::ContentReceiver receiver
        = [&onBytes](const char *, size_t size) { return onBytes(size); };
    // For multipart bodies the part headers are accepted and ignored, and only the part contents
    // are counted.
    if (request.is_multipart_form_data())
        return reader([](const httplib::MultipartFormData &) { return true; }, receiver);
    return reader(receiver);
}

void GuideService::actOut(const FaultRule &fault, const httplib::Request &request,
    httplib::Response &response, const httplib::ContentReader *reader)
{
    // A reset either cuts in mid-body or, when there is nothing to wait for, at once.
    if (fault.action == "reset") {
        bool cut = false;
        // Example: with afterBytes 1000 and pieces of 600 bytes, the running total reaches 1200 on
        // the second piece, the cut happens there and reading stops.
        if (reader && fault.afterBytes > 0) {
            long long received = 0;
            readBody(request, *reader, [&](size_t size) {
                received += static_cast<long long>(size);
                if (received < fault.afterBytes)
                    return true;
                ConnectionCut::reset(request);
                cut = true;
                return false;
            });
        }
        // A GET, an afterBytes of 0, or a body shorter than afterBytes ends here. The body, if
        // any, has by then been read in full, and the connection is reset without an answer.
        if (!cut)
            ConnectionCut::reset(request);
        return;
    }
    // Every other fault is acted out once the request has been read, as a real server would.
    if (reader)
        readBody(request, *reader, [](size_t) { return true; });
    if (fault.action == "stall") {
        ConnectionCut::stallUntilClientLeaves(request);
        return;
    }
    response.status = fault.status;
    if (fault.action == "redirect")
        response.set_header("Location", fault.location);
    // The body and content type are set for redirects too; the default content type is
    // application/json.
    response.set_content(fault.body, fault.contentType.c_str());
}

void GuideService::answerGet(const httplib::Request &request, httplib::Response &response)
{
    const bool authorized = isAuthorized(request);
    logRequest(request, authorized);
    if (const auto fault = FaultRule::find(m_faultsFile, request.method, pathOf(request))) {
        actOut(*fault, request, response, nullptr);
        return;
    }
    // Bad credentials give 400, not 401, and only after fault rules have had their chance.
    if (!authorized) {
        response.status = 400;
        response.set_content("wrong museum credentials", kText);
    } else if (pathOf(request) == "/admin/assets_info") {
        response.status = 200;
        response.set_content(m_assets.listJson().toStdString(), kJson);
    } else {
        response.status = 404;
        response.set_content("no such operation", kText);
    }
}

void GuideService::answerPost(const httplib::Request &request, httplib::Response &response,
    const httplib::ContentReader &reader)
{
    const bool authorized = isAuthorized(request);
    logRequest(request, authorized);
    const std::string path = pathOf(request);
    // The fault check passes the reader so that a reset can count body bytes and other faults can
    // drain the body first.
    if (const auto fault = FaultRule::find(m_faultsFile, request.method, path)) {
        actOut(*fault, request, response, &reader);
        return;
    }
    // Only an authorized request reaches the two upload operations; an unauthorized upload falls
    // through to the 400 below after its body is drained.
    if (authorized && path == "/admin/add_asset") {
        receiveAsset(request, response, reader);
        return;
    }
    if (authorized && path == "/admin/new_excursion_data") {
        receiveDocument(request, response, reader);
        return;
    }
    // The body is read all the same, so that the client gets to see the answer.
    readBody(request, reader, [](size_t) { return true; });
    if (!authorized) {
        response.status = 400;
        response.set_content("wrong museum credentials", kText);
    } else {
        response.status = 404;
        response.set_content("no such operation", kText);
    }
}

void GuideService::receiveAsset(const httplib::Request &request, httplib::Response &response,
    const httplib::ContentReader &reader)
{
    // The asset name is the fully decoded "path" query value, so "a%2Fb.png" becomes "a/b.png"
    // before validation.
    const QString name = QUrlQuery(QString::fromStdString(queryOf(request)))
                             .queryItemValue(QStringLiteral("path"), QUrl::FullyDecoded);
    const auto refuse = [&](const QString &problem) {
        response.status = 500;
        response.set_content(problem.toStdString(), kText);
    };
    // When both checks fail, the name problem is the one reported.
    if (!AssetStore::isValidName(name) || !request.is_multipart_form_data()) {
        readBody(request, reader, [](size_t) { return true; });
        refuse(AssetStore::isValidName(name)
                ? QStringLiteral("the body must be multipart/form-data with a boundary")
                : QStringLiteral("the \"path\" query value is not a valid asset name"));
        return;
    }

    AssetReceiver receiver(m_assets.filePath(name));
    // The reader returns false when the transfer breaks off or the receiver refuses a part or a
    // piece. commit() then learns whether the whole body arrived.
    const bool read = reader(
        [&receiver](const httplib::MultipartFormData &part) { return receiver.beginPart(part); },
        [&receiver](const char *data, size_t size) { return receiver.receive(data, size); });
    // A non-empty problem text means the file was not kept; it is sent back as a 500.
    if (const QString problem = receiver.commit(read); !problem.isEmpty())
        return refuse(problem);
    // The asset list is updated only after the file is committed, so a listed asset always has its
    // MD5 from a finished upload.
    if (!m_assets.record(name, receiver.md5()))
        return refuse(QStringLiteral("cannot save the asset list"));

    nlohmann::ordered_json entry;
    entry["event"] = "upload";
    entry["path"] = name.toStdString();
    entry["part"] = receiver.partName();
    entry["filename"] = receiver.fileName();
    entry["contentType"] = receiver.contentType();
    entry["size"] = receiver.size();
    entry["md5"] = receiver.md5().toStdString();
    m_log.append(entry);

    nlohmann::ordered_json answer;
    answer["path"] = name.toStdString();
    answer["md5"] = receiver.md5().toStdString();
    response.status = 200;
    response.set_content(answer.dump(), kJson);
}

void GuideService::receiveDocument(const httplib::Request &request, httplib::Response &response,
    const httplib::ContentReader &reader)
{
    const std::string contentType = request.get_header_value("Content-Type");
    // Multipart bodies are refused after being drained; any other content type is handed on, and
    // the receiver gets the header value as sent.
    if (request.is_multipart_form_data()) {
        readBody(request, reader, [](size_t) { return true; });
        response.status = 500;
        response.set_content("the document must be sent as application/json", kText);
        return;
    }
    DocumentReceiver receiver(m_documents, contentType);
    const bool read = reader(
        [&receiver](const char *data, size_t size) { return receiver.receive(data, size); });
    QString kept;
    // keep() reports a problem as text and, on success, fills in where the document was stored,
    // which the log records.
    if (const QString problem = receiver.keep(read, &kept); !problem.isEmpty()) {
        response.status = 500;
        response.set_content(problem.toStdString(), kText);
        return;
    }
    nlohmann::ordered_json entry;
    entry["event"] = "document";
    entry["file"] = kept.toStdString();
    entry["contentType"] = contentType;
    entry["size"] = receiver.size();
    m_log.append(entry);
    response.status = 200;
    response.set_content("{\"stored\":true}", kJson);
}

} // namespace velko::guideservice
