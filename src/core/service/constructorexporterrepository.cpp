#include "core/service/constructorexporterrepository.h"

#include "core/l10n/s.h"
#include "core/service/assetbodydevice.h"
#include "core/service/assetfileerror.h"
#include "core/service/authentication.h"
#include "core/service/httpexchange.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QPointer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>

namespace velko {

namespace {

// A file name inside a quoted header parameter: quotes and line breaks percent-encoded, the
// rest sent as UTF-8.
QByteArray quotedFileName(const QString &fileName)
{
    QByteArray bytes = fileName.toUtf8();
    bytes.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
    return '"' + bytes + '"';
}

} // namespace

ConstructorExporterRepository::ConstructorExporterRepository(ConnectionSettings settings)
    : m_settings(std::move(settings))
{ }

ConstructorExporterRepository::~ConstructorExporterRepository() = default;

QCoro::Task<Result<QList<wire::AssetInfo>, ResponseError>> ConstructorExporterRepository::getAssets(
    std::shared_ptr<Velkoapi> client)
{
    using R = Result<QList<wire::AssetInfo>, ResponseError>;
    const auto response = co_await client->adminAssetsInfoGet();
    if (!response.isSuccessful())
        co_return R::failure(responseErrorForStatus(response.statusCode));
    // The workflow needs the whole list or an error: an unusable body counts as the
    // service's failure.
    if (!response.body)
        co_return R::failure(ResponseError::serverError);
    co_return R::success(*response.body);
}

QCoro::Task<Result<nlohmann::ordered_json, ResponseError>>
ConstructorExporterRepository::newExcursionData(
    wire::FullMuseum document, std::shared_ptr<Velkoapi> client)
{
    using R = Result<nlohmann::ordered_json, ResponseError>;
    const auto response = co_await client->adminNewExcursionDataPost(std::move(document));
    if (!response.isSuccessful())
        co_return R::failure(responseErrorForStatus(response.statusCode));
    co_return R(ResultStatus::success, response.body, std::nullopt);
}

QUrl ConstructorExporterRepository::addAssetUrl(const QString &baseUrl, const QString &assetName)
{
    // Kept as they are: unreserved characters and the delimiters that mean nothing inside a
    // query value. Encoded: blanks and other characters a URL cannot carry, and "%", "#",
    // "&", "+", "=", which the service would otherwise read as escapes or delimiters.
    const QByteArray value = QUrl::toPercentEncoding(assetName, "/:@!$'()*,;?");
    QUrl url(baseUrl + QStringLiteral("/admin/add_asset"));
    url.setQuery(QStringLiteral("path=") + QString::fromLatin1(value), QUrl::StrictMode);
    return url;
}

QCoro::Task<Result<QString, ResponseError>> ConstructorExporterRepository::addAsset(
    QString assetName, QString baseUrl, QString museumKey, QString localFilePath,
    qint64 museumNumber, std::function<void(qint64 sent, qint64 total)> onProgress)
{
    using R = Result<QString, ResponseError>;
    auto *file = new AssetBodyDevice(localFilePath);
    if (!file->open(QIODevice::ReadOnly)) {
        const QString reason = file->errorString();
        delete file;
        throw AssetFileError(localFilePath, reason);
    }

    auto *multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart part;
    part.setRawHeader("Content-Disposition",
        "form-data; name=\"asset\"; filename="
            + quotedFileName(QFileInfo(localFilePath).fileName()));
    part.setRawHeader("Content-Type", "application/octet-stream");
    // The part reads the file as the request goes out; it is never loaded whole.
    part.setBodyDevice(file);
    file->setParent(multiPart);
    multiPart->append(part);

    QNetworkRequest request(addAssetUrl(baseUrl, assetName));
    request.setRawHeader("accept", "application/json");
    request.setRawHeader(
        "Authorization", getBasicAuthorizationKey(museumNumber, museumKey).toLatin1());
    m_settings.applyTo(request, "POST");

    if (!m_network)
        m_network = std::make_unique<QNetworkAccessManager>();
    QNetworkReply *reply = m_network->post(request, multiPart);
    multiPart->setParent(reply);
    if (onProgress)
        QObject::connect(reply, &QNetworkReply::uploadProgress, reply, onProgress);
    const QPointer<AssetBodyDevice> body(file);
    file->setOnFileChanged([watched = QPointer<QNetworkReply>(reply)] {
        if (watched)
            QMetaObject::invokeMethod(watched.data(), &QNetworkReply::abort, Qt::QueuedConnection);
    });
    const RawResponse response = co_await finishExchange(reply, m_settings.stallTimeout);
    if (body && body->fileChanged())
        throw AssetFileError(localFilePath, S().fileChangedWhileSent());
    if (response.statusCode == 200)
        co_return R::success(QString::fromUtf8(response.body));
    co_return R::failure(responseErrorForStatus(response.statusCode));
}

} // namespace velko
