#pragma once

#include "core/service/customjsondecoder.h"
#include "core/service/rawresponse.h"
#include "core/service/serviceresponse.h"

#include <QByteArray>
#include <QNetworkRequest>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>
#include <variant>

namespace velko {

// The body converter of the service client: JSON out, JSON records in.
class JsonSerializableConverter
{
public:
    explicit JsonSerializableConverter(CustomJsonDecoder decoder)
        : m_decoder(decoder)
    { }

    // Gives the request "content-type: application/json" unless it has a content type; when
    // the content type names JSON and there is a body, returns the body's JSON text (UTF-8).
    QByteArray convertRequest(
        QNetworkRequest &request, const std::optional<nlohmann::ordered_json> &body) const;
    // The same for a body already written as JSON text.
    QByteArray convertRequestText(
        QNetworkRequest &request, const std::optional<QByteArray> &jsonText) const;

    // A response body as parsed JSON, or as text when it is not valid JSON (a warning is
    // logged); nothing for an empty body.
    using ParsedBody = std::variant<nlohmann::ordered_json, QString>;
    static std::optional<ParsedBody> parseBody(
        const QByteArray &body, const QByteArray &contentType);

    // A 2xx response's body decoded as T; other responses keep their body as text.
    template <typename T> ServiceResponse<T> convertResponse(const RawResponse &raw) const
    {
        ServiceResponse<T> response;
        response.statusCode = raw.statusCode;
        response.transportError = raw.transportError;
        if (!response.isSuccessful()) {
            response.errorBody = QString::fromUtf8(raw.body);
            return response;
        }
        const std::optional<ParsedBody> parsed = parseBody(raw.body, raw.contentType);
        if (!parsed)
            return response;
        try {
            if (const auto *json = std::get_if<nlohmann::ordered_json>(&*parsed)) {
                response.body = m_decoder.decode<T>(*json);
            } else if constexpr (std::is_same_v<T, nlohmann::ordered_json>) {
                response.body = nlohmann::ordered_json(std::get<QString>(*parsed).toStdString());
            } else if constexpr (std::is_same_v<T, QString>) {
                response.body = std::get<QString>(*parsed);
            } else {
                response.decodeError = QStringLiteral("the response body is not JSON");
            }
        } catch (const wire::WireFormatError &error) {
            response.decodeError = QString::fromStdString(error.what());
        }
        return response;
    }

private:
    CustomJsonDecoder m_decoder;
};

} // namespace velko
