/*
 * Handles a document upload as a BodyHandler: consume spools every chunk into a temporary file in
 * the store's folder, and finish validates and keeps it. The checks run in this order: storage,
 * media type, JSON parse, then an object with the three arrays. The first failing check gives a
 * 500 with its message. A kept document is logged with its path, content type and body size.
 */
#include "documenthandler.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace velko::guideservice {

DocumentHandler::DocumentHandler(DocumentStore &store, RequestLog &log, QByteArray contentType)
    : m_store(store)
    , m_log(log)
    , m_contentType(std::move(contentType))
    , m_file(store.folder() + QStringLiteral("/receiving-XXXXXX.part"))
{
    m_writable = m_file.open();
}

BodyHandler::Verdict DocumentHandler::consume(const char *data, qint64 size)
{
    // After one short or failed write, later chunks are not written but are still counted, so the
    // body is read to its end and finish reports the failure.
    if (m_writable && size > 0)
        m_writable = m_file.write(data, size) == size;
    m_size += size;
    return Verdict::more;
}

std::optional<HttpResponse> DocumentHandler::finish()
{
    if (!m_writable || !m_file.flush())
        return HttpResponse::text(500, "cannot store the document");
    // Only the part before any parameter counts: "Application/JSON; charset=utf-8" becomes
    // "application/json".
    const QByteArray mediaType = m_contentType.split(';').constFirst().trimmed().toLower();
    if (mediaType != "application/json")
        return HttpResponse::text(500, "the document must be sent as application/json");

    std::ifstream input(m_file.fileName().toStdString(), std::ios::binary);
    const auto document = nlohmann::ordered_json::parse(input, nullptr, false);
    if (document.is_discarded())
        return HttpResponse::text(500, "the document is not valid JSON");
    if (!document.is_object())
        return HttpResponse::text(500, "the document is not a JSON object");
    for (const char *key : {"museum_descriptions", "museum", "excursions"}) {
        if (!document.contains(key) || !document[key].is_array()) {
            return HttpResponse::text(
                500, QByteArray("the document has no array \"") + key + "\"");
        }
    }

    const QString kept = m_store.keep(m_file);
    if (kept.isEmpty())
        return HttpResponse::text(500, "cannot store the document");
    nlohmann::ordered_json entry;
    entry["event"] = "document";
    entry["file"] = kept.toStdString();
    entry["contentType"] = m_contentType.toStdString();
    entry["size"] = m_size;
    m_log.append(entry);
    return HttpResponse::json(200, "{\"stored\":true}");
}

} // namespace velko::guideservice
