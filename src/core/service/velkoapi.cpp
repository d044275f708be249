/*
 * Implements the guide service client. Each operation keeps a shared pointer to the client while
 * it waits. It passes its verb, path and optional JSON text to send, then turns the raw answer
 * into a ServiceResponse of its own type through m_converter. send builds the request in a fixed
 * order: the URL, the interceptors, the body conversion and the connection settings.
 */
#include "core/service/velkoapi.h"

#include "core/service/httpexchange.h"

#include <QNetworkAccessManager>
#include <QUrl>

namespace velko {

std::shared_ptr<Velkoapi> Velkoapi::create(
    const QString &baseUrl, QList<RequestInterceptor> interceptors, ConnectionSettings settings)
{
    // The constructor is private, so std::make_shared cannot reach it. Every instance comes from
    // here, owned by a shared_ptr, as shared_from_this requires.
    return std::shared_ptr<Velkoapi>(
        new Velkoapi(baseUrl, std::move(interceptors), std::move(settings)));
}

Velkoapi::Velkoapi(
    QString baseUrl, QList<RequestInterceptor> interceptors, ConnectionSettings settings)
    : m_baseUrl(std::move(baseUrl))
    , m_interceptors(std::move(interceptors))
    , m_settings(std::move(settings))
    , m_converter(CustomJsonDecoder(generatedMapping()))
    , m_network(std::make_unique<QNetworkAccessManager>())
{ }

Velkoapi::~Velkoapi() = default;

QCoro::Task<ServiceResponse<QList<wire::AssetInfo>>> Velkoapi::adminAssetsInfoGet()
{
    // Keeps the client alive across the co_await, since m_converter is used again after it
    // resumes.
    const auto self = shared_from_this();
    registerJsonFactory<wire::AssetInfo>(generatedMapping(), &wire::AssetInfo::fromJson);
    const RawResponse raw
        = co_await send("GET", QStringLiteral("/admin/assets_info"), std::nullopt);
    co_return m_converter.convertResponse<QList<wire::AssetInfo>>(raw);
}

QCoro::Task<ServiceResponse<nlohmann::ordered_json>> Velkoapi::adminNewExcursionDataPost(
    wire::FullMuseum document)
{
    const auto self = shared_from_this();
    const RawResponse raw
        = co_await send("POST", QStringLiteral("/admin/new_excursion_data"), document.toText());
    co_return m_converter.convertResponse<nlohmann::ordered_json>(raw);
}

QCoro::Task<RawResponse> Velkoapi::send(
    QByteArray verb, QString path, std::optional<QByteArray> body)
{
    QNetworkRequest request(QUrl(m_baseUrl + path));
    // Each interceptor is given the previous one's result, so a later one sees everything an
    // earlier one set.
    for (const RequestInterceptor &interceptor : std::as_const(m_interceptors))
        request = interceptor(request);
    const QByteArray bytes = m_converter.convertRequestText(request, body);
    m_settings.applyTo(request, verb);
    // A request without a body is sent with no data at all rather than with empty bytes.
    QNetworkReply *reply = body ? m_network->sendCustomRequest(request, verb, bytes)
                                : m_network->sendCustomRequest(request, verb);
    co_return co_await finishExchange(reply, m_settings.stallTimeout);
}

} // namespace velko
