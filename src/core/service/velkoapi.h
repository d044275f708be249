#pragma once

#include "core/service/connectionsettings.h"
#include "core/service/jsonserializableconverter.h"
#include "core/service/rawresponse.h"
#include "core/service/requestinterceptor.h"
#include "core/service/serviceresponse.h"
#include "core/wire/assetinfo.h"
#include "core/wire/fullmuseum.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace velko {

// The client of the guide service's JSON operations, bound to a base URL. Every request passes
// through the interceptors in order, then through the JSON body converter.
class Velkoapi : public std::enable_shared_from_this<Velkoapi>
{
public:
    static std::shared_ptr<Velkoapi> create(const QString &baseUrl,
        QList<RequestInterceptor> interceptors,
        ConnectionSettings settings = ConnectionSettings::defaults());
    ~Velkoapi();

    const QString &baseUrl() const { return m_baseUrl; }

    // GET /admin/assets_info: the asset files the service holds.
    QCoro::Task<ServiceResponse<QList<wire::AssetInfo>>> adminAssetsInfoGet();
    // POST /admin/new_excursion_data with the publication document as JSON.
    QCoro::Task<ServiceResponse<nlohmann::ordered_json>> adminNewExcursionDataPost(
        wire::FullMuseum document);

private:
    Velkoapi(QString baseUrl, QList<RequestInterceptor> interceptors, ConnectionSettings settings);

    // The body is JSON text, written by its record.
    QCoro::Task<RawResponse> send(QByteArray verb, QString path, std::optional<QByteArray> body);

    QString m_baseUrl;
    QList<RequestInterceptor> m_interceptors;
    ConnectionSettings m_settings;
    JsonSerializableConverter m_converter;
    std::unique_ptr<QNetworkAccessManager> m_network;
};

} // namespace velko
