/*
 * Converts bodies for the service client. A request gets a JSON content type unless it already has
 * one, and it gets its JSON text only when that type names JSON. A response body is decoded as
 * UTF-8 for the two JSON types, or by its declared charset otherwise, and is then parsed without
 * exceptions. A body that does not parse is kept as text, so callers can still report it.
 */
#include "core/service/jsonserializableconverter.h"

#include <QLoggingCategory>
#include <QStringDecoder>

namespace velko {

namespace {

const QByteArray kJsonType = QByteArrayLiteral("application/json");

// The body as text per the charset of its content type; without one, ISO-8859-1 as HTTP's
// default.
QString textAsReceived(const QByteArray &body, const QByteArray &contentType)
{
    const QList<QByteArray> parameters = contentType.split(';');
    for (qsizetype i = 1; i < parameters.size(); ++i) {
        const QByteArray parameter = parameters.at(i).trimmed();
        if (parameter.toLower().startsWith("charset=")) {
            QByteArray charset = parameter.mid(8).trimmed();
            // A lone quote is both the first and the last character, so the size check leaves it
            // as it is instead of cutting to a negative length.
            if (charset.startsWith('"') && charset.endsWith('"') && charset.size() >= 2)
                charset = charset.mid(1, charset.size() - 2);
            QStringDecoder decoder(charset.constData());
            // An unknown charset name falls through to the next parameter and, in the end, to
            // Latin-1.
            if (decoder.isValid())
                return decoder.decode(body);
        }
    }
    return QString::fromLatin1(body);
}

} // namespace

QByteArray JsonSerializableConverter::convertRequest(
    QNetworkRequest &request, const std::optional<nlohmann::ordered_json> &body) const
{
    return convertRequestText(request,
        body ? std::optional<QByteArray>(QByteArray::fromStdString(body->dump())) : std::nullopt);
}

QByteArray JsonSerializableConverter::convertRequestText(
    QNetworkRequest &request, const std::optional<QByteArray> &jsonText) const
{
    // Both the known header and the raw one are checked, so a content type the caller set raw is
    // not overridden.
    if (!request.header(QNetworkRequest::ContentTypeHeader).isValid()
        && !request.hasRawHeader("content-type")) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, kJsonType);
    }
    const QByteArray contentType = request.header(QNetworkRequest::ContentTypeHeader).isValid()
        ? request.header(QNetworkRequest::ContentTypeHeader).toByteArray()
        : request.rawHeader("content-type");
    // The match is on contains, so "application/json; charset=utf-8" still counts as JSON; any
    // other type sends an empty body.
    if (!jsonText || !contentType.contains(kJsonType))
        return {};
    return *jsonText;
}

std::optional<JsonSerializableConverter::ParsedBody> JsonSerializableConverter::parseBody(
    const QByteArray &body, const QByteArray &contentType)
{
    if (body.isEmpty())
        return std::nullopt;
    // Only the exact bare types take this path; "application/json; charset=utf-8" goes through
    // textAsReceived, which honours the charset.
    const bool utf8 = contentType == kJsonType || contentType == "application/vnd.api+json";
    const QString text = utf8 ? QString::fromUtf8(body) : textAsReceived(body, contentType);
    // The false argument asks for a discarded value instead of an exception on invalid input.
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(text.toStdString(), nullptr, false);
    if (json.is_discarded()) {
        qWarning("The guide service answered with a body that is not valid JSON");
        return ParsedBody(text);
    }
    return ParsedBody(std::move(json));
}

} // namespace velko
