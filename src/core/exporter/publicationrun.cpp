/*
 * Carries out a publication against the service. It lists the assets already there, uploads the
 * missing ones, then sends the assembled museum document, reporting progress through the handler.
 * publishSteps chains these stages and stops at the first failure, which it returns as a
 * description. runPublication wraps it to remember the last transfer counts for a closing log
 * line. The museum key is registered with the log before any client is created.
 */
#include "core/exporter/publicationrun.h"

#include "core/exporter/assetfiles.h"
#include "core/exporter/assetupload.h"
#include "core/exporter/errordescriptions.h"
#include "core/exporter/fullmuseumassembly.h"
#include "core/l10n/s.h"
#include "core/service/assetfileerror.h"
#include "core/service/authentication.h"
#include "core/service/constructorexporterrepository.h"
#include "core/service/velkoapi.h"
#include "core/utils/logfile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace velko {

namespace {

// Minimum gap between partial byte reports. A file's completion is reported without waiting.
constexpr qint64 kByteReportIntervalMs = 100;

const QString kLogArea = QStringLiteral("publication");

// The key and the credentials built from it are replaced wherever a log line would show them.
void keepSecretsOutOfTheLog(const PublicationRequest &request)
{
    const QString key = request.museumModel.museumKey();
    LogFile::secretKnown(key);
    // The combined id-and-key text is registered only for a non-empty key.
    if (!key.isEmpty())
        LogFile::secretKnown(QString::number(request.museumModel.museumID()) + u':' + key);
}

// Each call builds a new client. publishSteps ends up with one for listing the assets and another
// for sending the document.
std::shared_ptr<Velkoapi> clientFor(
    const PublicationRequest &request, const PublicationService &service)
{
    keepSecretsOutOfTheLog(request);
    return Velkoapi::create(service.baseUrl,
        {getAuthenticationInterceptor(
            request.museumModel.museumID(), request.museumModel.museumKey())},
        service.repository.settings());
}

} // namespace

QCoro::Task<Result<AssetSet, VelkoErrorDescription>> findAssetsToUpload(PublicationRequest request,
    QString folder, S s, PublicationService service, PublicationProgressHandler onProgress)
{
    using R = Result<AssetSet, VelkoErrorDescription>;
    // This report carries no transfer, so runPublication keeps no counts until uploads begin.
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
        // A local candidate that cannot be read becomes a description instead of escaping the
        // coroutine.
        co_return R::failure(getFileNotReadable(error.path(), error.reason(), s));
    }
}

namespace {

QCoro::Task<std::optional<VelkoErrorDescription>> publishSteps(PublicationRequest request,
    QString folder, S s, PublicationService service, PublicationProgressHandler onProgress)
{
    const auto found = co_await findAssetsToUpload(request, folder, s, service, onProgress);
    if (!found.isSuccess())
        co_return *found.error();
    const AssetSet &toUpload = found.value();

    // A file counts as sent once the whole of it has gone out, so that the files and the
    // bytes of a report always tell the same story, an empty or small last file included.
    TransferProgress transfer{0, int(toUpload.size()), 0, 0};
    QHash<QString, qint64> sizes;
    for (const QString &name : toUpload) {
        // QFileInfo::size gives 0 for a file that does not exist, so such a file adds nothing to
        // the total.
        const qint64 size = QFileInfo(assetfiles::localPath(folder, name)).size();
        sizes.insert(name, size);
        transfer.bytesTotal += size;
    }
    qint64 bytesBefore = 0;
    QString current;
    bool currentSent = false;
    // A std::function: a lambda's own type may not be kept in the coroutine's frame.
    const std::function<bool()> countCurrentAsSent = [&] {
        if (current.isEmpty() || currentSent)
            return false;
        currentSent = true;
        ++transfer.filesSent;
        transfer.bytesSent = bytesBefore + sizes.value(current);
        return true;
    };

    const AssetStarted onAsset = [&](const QString &name) {
        // The service accepted the previous file even if its last bytes were never reported.
        countCurrentAsSent();
        // Read after counting the previous file, so it already includes that file in full.
        bytesBefore = transfer.bytesSent;
        current = name;
        currentSent = false;
        onProgress({s.loading(name), transfer});
    };
    // Bytes are reported many times a second; a few updates a second are enough to watch.
    QElapsedTimer sinceReport;
    sinceReport.start();
    const AssetBytesSent onBytes = [&](const QString &name, qint64 sent, qint64 size) {
        // Late reports for an earlier file, or for one already counted, are ignored so the counts
        // cannot move backwards or twice.
        if (name != current || currentSent)
            return;
        // A request sent again (a dropped keep-alive connection) starts its body over; what
        // was reported stays reported.
        transfer.bytesSent = std::max(transfer.bytesSent, bytesBefore + sent);
        // A finished file always produces a report. Partial reports within the interval are
        // dropped.
        if (sent == size)
            countCurrentAsSent();
        else if (sinceReport.elapsed() < kByteReportIntervalMs)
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
    // The last file has no following onAsset to count it, so it is counted here unless its final
    // bytes already did.
    if (countCurrentAsSent())
        onProgress({s.loading(current), transfer});

    const wire::FullMuseum document = createFullMuseum(request.museumModel, request.excursionModels,
        request.museumAvailableLanguages, request.excursionsAvailableLanguages,
        request.possibleMuseumPageLanguages);
    // With nothing uploaded the report carries no transfer, and runPublication then logs the
    // default-constructed counts.
    onProgress({s.loadingTextsProcessingPhotoAndAudio(),
        toUpload.isEmpty() ? std::nullopt : std::optional(transfer)});
    const std::shared_ptr<Velkoapi> client = clientFor(request, service);
    // Runs only after every asset upload succeeded; a failure of its own is returned like the
    // upload failures.
    const auto published = co_await uploadFullMuseum(document, service.repository, client);
    if (!published.isSuccess())
        co_return getResponseErrorDescription(*published.error(), s);
    co_return std::nullopt;
}

} // namespace

QCoro::Task<std::optional<VelkoErrorDescription>> runPublication(PublicationRequest request,
    QString folder, S s, PublicationService service, PublicationProgressHandler onProgress)
{
    keepSecretsOutOfTheLog(request);
    LogFile::info(kLogArea,
        QStringLiteral("started: museum %1 to %2, %3 excursion(s), %4 asset file(s) to check, "
                       "project folder %5")
            .arg(request.museumModel.museumID())
            .arg(service.baseUrl)
            .arg(request.excursionModels.size())
            .arg(request.uploadingAssetCandidates.size())
            .arg(QDir::toNativeSeparators(folder)));
    QElapsedTimer timer;
    timer.start();
    // Holds the latest counts seen in any report, so a failure partway through still logs how far
    // the upload got.
    std::optional<TransferProgress> transfer;
    const PublicationProgressHandler watched
        = [&transfer, onProgress](const PublicationProgress &progress) {
              if (progress.transfer)
                  transfer = progress.transfer;
              onProgress(progress);
          };
    const std::optional<VelkoErrorDescription> failure
        = co_await publishSteps(request, folder, s, service, watched);
    const TransferProgress sent = transfer.value_or(TransferProgress{});
    const QString counts = QStringLiteral("%1 of %2 file(s) and %3 of %4 byte(s) uploaded in %5 s")
                               .arg(sent.filesSent)
                               .arg(sent.filesTotal)
                               .arg(sent.bytesSent)
                               .arg(sent.bytesTotal)
                               .arg(double(timer.elapsed()) / 1000.0, 0, 'f', 1);
    // Both outcomes log the same counts, with a failure's title and text in front of them.
    if (failure)
        LogFile::error(kLogArea,
            QStringLiteral("failed: %1: %2; %3").arg(failure->title, failure->text, counts));
    else
        LogFile::info(kLogArea, QStringLiteral("published: %1").arg(counts));
    co_return failure;
}

} // namespace velko
