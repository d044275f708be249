#include "exporter/publicationrun.h"

#include "exporter/assetfiles.h"
#include "exporter/assetupload.h"
#include "exporter/errordescriptions.h"
#include "exporter/fullmuseumassembly.h"
#include "l10n/s.h"
#include "service/assetfileerror.h"
#include "service/authentication.h"
#include "service/constructorexporterrepository.h"
#include "service/velkoapi.h"

#include <QElapsedTimer>
#include <QFileInfo>

namespace velko {

namespace {

constexpr qint64 kByteReportIntervalMs = 100;

std::shared_ptr<Velkoapi> clientFor(
    const PublicationRequest &request, const PublicationService &service)
{
    const int museum = int(request.museumModel.museumID());
    return Velkoapi::create(service.baseUrl,
        {getAuthenticationInterceptor(museum, request.museumModel.museumKey())},
        service.repository.settings());
}

} // namespace

QCoro::Task<Result<AssetSet, VelkoErrorDescription>> findAssetsToUpload(PublicationRequest request,
    QString folder, S s, PublicationService service, PublicationProgressHandler onProgress)
{
    using R = Result<AssetSet, VelkoErrorDescription>;
    onProgress({s.gettingAlreadyUploadedFiles(), std::nullopt});
    const std::shared_ptr<Velkoapi> client = clientFor(request, service);
    const auto listed = co_await service.repository.getAssets(client);
    if (!listed.isSuccess())
        co_return R::failure(getResponseErrorDescription(*listed.error(), s));

    onProgress({s.findingFilesToUpload(), std::nullopt});
    try {
        const AssetSet toUpload
            = co_await getAssetsToUpload(request.uploadingAssetCandidates, listed.value(), folder);
        co_return R::success(toUpload);
    } catch (const AssetFileError &error) {
        co_return R::failure(getFileNotReadable(error.path(), error.reason(), s));
    }
}

QCoro::Task<std::optional<VelkoErrorDescription>> runPublication(PublicationRequest request,
    QString folder, S s, PublicationService service, PublicationProgressHandler onProgress)
{
    const auto found = co_await findAssetsToUpload(request, folder, s, service, onProgress);
    if (!found.isSuccess())
        co_return *found.error();
    const AssetSet &toUpload = found.value();

    TransferProgress transfer{0, int(toUpload.size()), 0, 0};
    for (const QString &name : toUpload)
        transfer.bytesTotal += QFileInfo(assetfiles::localPath(folder, name)).size();
    qint64 bytesBefore = 0;
    QString current;

    const AssetStarted onAsset = [&](const QString &name) {
        if (!current.isEmpty()) {
            ++transfer.filesSent;
            bytesBefore = transfer.bytesSent;
        }
        current = name;
        onProgress({s.loading(name), transfer});
    };
    // Bytes are reported many times a second; a few updates a second are enough to watch.
    QElapsedTimer sinceReport;
    sinceReport.start();
    const AssetBytesSent onBytes = [&](const QString &name, qint64 sent, qint64 size) {
        transfer.bytesSent = bytesBefore + sent;
        if (sent < size && sinceReport.elapsed() < kByteReportIntervalMs)
            return;
        sinceReport.restart();
        onProgress({s.loading(name), transfer});
    };
    try {
        const QString number = QString::number(request.museumModel.museumID());
        const UploadResult uploaded = co_await uploadAssets(toUpload, service.repository, number,
            request.museumModel.museumKey(), folder, onAsset, service.baseUrl, onBytes);
        if (!uploaded.isSuccess())
            co_return getResponseErrorDescription(*uploaded.error(), s);
    } catch (const AssetFileError &error) {
        co_return getFileNotReadable(error.path(), error.reason(), s);
    }
    if (!current.isEmpty()) {
        transfer.filesSent = transfer.filesTotal;
        transfer.bytesSent = transfer.bytesTotal;
    }

    const wire::FullMuseum document = createFullMuseum(request.museumModel, request.excursionModels,
        request.museumAvailableLanguages, request.excursionsAvailableLanguages,
        request.possibleMuseumPageLanguages);
    onProgress({s.loadingTextsProcessingPhotoAndAudio(),
        toUpload.isEmpty() ? std::nullopt : std::optional(transfer)});
    const std::shared_ptr<Velkoapi> client = clientFor(request, service);
    const auto published = co_await uploadFullMuseum(document, service.repository, client);
    if (!published.isSuccess())
        co_return getResponseErrorDescription(*published.error(), s);
    co_return std::nullopt;
}

} // namespace velko
