/*
 * Receives a document upload in pieces: receive writes each one into a temporary file in the
 * store's folder, and keep validates the file and hands it to the store. keep returns the first
 * problem in this order: early end, storage, media type, JSON, object, the three arrays, then a
 * store failure. The kept path comes back through keptPath.
 */
#include "documentreceiver.h"

#include "documentstore.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace velko::guideservice {

DocumentReceiver::DocumentReceiver(DocumentStore &store, std::string contentType)
    : m_store(store)
    , m_contentType(std::move(contentType))
    , m_file(store.folder() + QStringLiteral("/receiving-XXXXXX.part"))
{
    m_writable = m_file.open();
}

bool DocumentReceiver::receive(const char *data, size_t size)
{
    const auto length = static_cast<qint64>(size);
    // A failed write stops later writes but not the counting, and returning true lets the reader
    // finish the body.
    if (m_writable && length > 0)
        m_writable = m_file.write(data, length) == length;
    m_size += length;
    return true;
}

QString DocumentReceiver::keep(bool bodyRead, QString *keptPath)
{
    if (!bodyRead)
        return QStringLiteral("the document ended early");
    if (!m_writable || !m_file.flush())
        return QStringLiteral("cannot store the document");
    const QByteArray mediaType
        = QByteArray::fromStdString(m_contentType).split(';').constFirst().trimmed().toLower();
    if (mediaType != "application/json")
        return QStringLiteral("the document must be sent as application/json");

    std::ifstream input(m_file.fileName().toStdString(), std::ios::binary);
    // Parsing without exceptions marks invalid JSON as discarded instead of throwing.
    const auto document = nlohmann::ordered_json::parse(input, nullptr, false);
    if (document.is_discarded())
        return QStringLiteral("the document is not valid JSON");
    if (!document.is_object())
        return QStringLiteral("the document is not a JSON object");
    for (const char *key : {"museum_descriptions", "museum", "excursions"}) {
        if (!document.contains(key) || !document[key].is_array())
            return QStringLiteral("the document has no array \"%1\"").arg(QLatin1String(key));
    }
    *keptPath = m_store.keep(m_file);
    if (keptPath->isEmpty())
        return QStringLiteral("cannot store the document");
    return {};
}

} // namespace velko::guideservice
