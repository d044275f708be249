/*
 * Decides which assets still need uploading, and uploads them. getAssetsToUpload matches each
 * local name against the server's records by path and MD5, and digests only the names the server
 * knows. uploadAssets sends the remaining files one by one through the repository and turns
 * transport progress into byte counts per file. uploadFullMuseum hands the document to the
 * repository. Unreadable files, and names that lead outside the folder, surface as AssetFileError
 * exceptions.
 */
#include "core/exporter/assetupload.h"

#include "core/exporter/assetdigest.h"
#include "core/exporter/assetfiles.h"
#include "core/l10n/s.h"
#include "core/service/assetfileerror.h"
#include "core/service/constructorexporterrepository.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace velko {

namespace {

// The local path of a name that is safe to read.
QString readablePath(const QString &folder, const QString &name)
{
    const QString path = assetfiles::localPath(folder, name);
    // The check runs here, right before each digest or upload of the file.
    if (assetfiles::leadsOutside(folder, name))
        throw AssetFileError(path, S().fileOutsideProjectFolder());
    return path;
}

} // namespace

QCoro::Task<AssetSet> getAssetsToUpload(
    AssetSet assets, QList<wire::AssetInfo> serverAssets, QString folder)
{
    // A multi-hash, because the server may list one path several times with different digests; a
    // match with any of them counts.
    QMultiHash<QString, QString> serverDigests;
    for (const wire::AssetInfo &record : serverAssets)
        serverDigests.insert(record.path, record.md5);

    AssetSet present;
    for (const QString &name : assets) {
        const QList<QString> digests = serverDigests.values(name);
        // A name the server lacks is never read here and stays in the result.
        if (digests.isEmpty())
            continue;
        const QString path = readablePath(folder, name);
        const FileDigest local = co_await digestFileInBackground(path);
        if (!local.error.isEmpty())
            throw AssetFileError(path, local.error);
        if (digests.contains(local.md5))
            present.add(name);
    }
    co_return assets.without(present);
}

QCoro::Task<UploadResult> uploadAssets(AssetSet assets, ConstructorExporterRepository &repository,
    QString museumNumber, QString museumKey, QString folder, AssetStarted onAsset, QString baseUrl,
    AssetBytesSent onBytes)
{
    // toLongLong gives 0 for a number that does not parse.
    const qint64 number = museumNumber.toLongLong();
    for (const QString &name : assets) {
        if (onAsset)
            onAsset(name);
        const QString path = readablePath(folder, name);
        std::function<void(qint64, qint64)> progress;
        if (onBytes) {
            // The request body is the file inside a little multipart framing: report the share
            // of the file that has gone, and the whole file only once the whole body has gone.
            const qint64 size = QFileInfo(path).size();
            progress = [onBytes, name, size](qint64 sent, qint64 total) {
                if (total <= 0)
                    return;
                if (sent >= total) {
                    onBytes(name, size, size);
                    return;
                }
                // Example: for a 1000-byte file with total 1200 and sent 600, the share is 500.
                // The min keeps the report at 999 or less until sent reaches total.
                const auto share = qint64(double(sent) / double(total) * double(size));
                // An empty file reports nothing until the whole body is gone, and then reports 0
                // of 0.
                if (size > 0)
                    onBytes(name, std::min(share, size - 1), size);
            };
        }
        const Result<QString, ResponseError> uploaded
            = co_await repository.addAsset(name, baseUrl, museumKey, path, number, progress);
        if (!uploaded.isSuccess())
            co_return UploadResult::failure(*uploaded.error());
    }
    co_return UploadResult::success();
}

QCoro::Task<Result<nlohmann::ordered_json, ResponseError>> uploadFullMuseum(
    wire::FullMuseum document, ConstructorExporterRepository &repository,
    std::shared_ptr<Velkoapi> client)
{
    auto published = co_await repository.newExcursionData(std::move(document), std::move(client));
    co_return published;
}

} // namespace velko
