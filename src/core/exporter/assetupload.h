#pragma once

#include "core/exporter/orderedtextset.h"
#include "core/service/apiurl.h"
#include "core/service/responseerror.h"
#include "core/service/result.h"
#include "core/wire/assetinfo.h"
#include "core/wire/fullmuseum.h"

#include <QCoroTask>
#include <QList>

#include <functional>
#include <memory>
#include <variant>

namespace velko {

class ConstructorExporterRepository;
class Velkoapi;

using UploadResult = Result<std::monostate, ResponseError>;

// The names of the set that the service does not hold with the same content: a name is dropped
// only when a server record has exactly that path and exactly the lower-case MD5 of the local
// file, digested as a stream off the UI thread. Keeps the local order. Throws AssetFileError
// for a file that cannot be read or that leads outside the folder.
QCoro::Task<AssetSet> getAssetsToUpload(
    AssetSet assets, QList<wire::AssetInfo> serverAssets, QString folder);

// Called just before an asset's upload starts.
using AssetStarted = std::function<void(const QString &name)>;
// Bytes of the current asset's file sent so far, and the file's size; sent equals the size
// only once the whole request body has gone.
using AssetBytesSent = std::function<void(const QString &name, qint64 sent, qint64 size)>;

// Uploads the assets strictly one after another, streamed from disk, and stops at the first
// failure, whose result it returns; the remaining names are not attempted. Throws
// AssetFileError for a file that cannot be read or that leads outside the folder.
QCoro::Task<UploadResult> uploadAssets(AssetSet assets, ConstructorExporterRepository &repository,
    QString museumNumber, QString museumKey, QString folder, AssetStarted onAsset,
    QString baseUrl = apiURL, AssetBytesSent onBytes = {});

// Publishes the document through the client; the service's answer comes back unchanged.
QCoro::Task<Result<nlohmann::ordered_json, ResponseError>> uploadFullMuseum(
    wire::FullMuseum document, ConstructorExporterRepository &repository,
    std::shared_ptr<Velkoapi> client);

} // namespace velko
