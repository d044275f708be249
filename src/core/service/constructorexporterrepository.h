#pragma once

#include "core/service/connectionsettings.h"
#include "core/service/responseerror.h"
#include "core/service/result.h"
#include "core/service/velkoapi.h"
#include "core/wire/assetinfo.h"
#include "core/wire/fullmuseum.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>

class QNetworkAccessManager;

namespace velko {

// The three guide-service operations of a publication, each reduced to a Result.
class ConstructorExporterRepository
{
public:
    explicit ConstructorExporterRepository(
        ConnectionSettings settings = ConnectionSettings::defaults());
    ~ConstructorExporterRepository();

    // The asset files the service holds. 2xx → the list; a 2xx body that is not a list of
    // {"path": text, "md5": text} (null elements skipped) → serverError; 400 → notAuthenticated;
    // 500 → serverError; any other status or a broken exchange → networkError.
    QCoro::Task<Result<QList<wire::AssetInfo>, ResponseError>> getAssets(
        std::shared_ptr<Velkoapi> client);

    // Publishes the document. 2xx → success, with the decoded body as value when there is one;
    // errors as for getAssets.
    QCoro::Task<Result<nlohmann::ordered_json, ResponseError>> newExcursionData(
        wire::FullMuseum document, std::shared_ptr<Velkoapi> client);

    // Uploads one file, streamed from disk, as the asset assetName. Exactly 200 → success with
    // the response body; 400 → notAuthenticated; 500 → serverError; anything else, 201, 204 and
    // redirects (never followed) included, or a broken exchange → networkError. A local file
    // that cannot be opened throws AssetFileError.
    // onProgress, when given, hears the bytes of the request body sent so far and their total.
    QCoro::Task<Result<QString, ResponseError>> addAsset(QString assetName, QString baseUrl,
        QString museumKey, QString localFilePath, qint64 museumNumber,
        std::function<void(qint64 sent, qint64 total)> onProgress = {});

    // The upload target: baseUrl + "/admin/add_asset?path=" + the asset name with only what a
    // query cannot hold (or would read as a delimiter) percent-encoded; "/" stays.
    static QUrl addAssetUrl(const QString &baseUrl, const QString &assetName);

    // How requests travel; clients made for this repository's calls use the same.
    const ConnectionSettings &settings() const { return m_settings; }

private:
    ConnectionSettings m_settings;
    std::unique_ptr<QNetworkAccessManager> m_network;
};

} // namespace velko
