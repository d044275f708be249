#pragma once

#include "core/complete/constructorcompleteexcursionmodel.h"
#include "core/complete/constructorcompletemuseummodel.h"
#include "core/exporter/orderedtextset.h"
#include "core/exporter/velkoerrordescription.h"
#include "core/service/apiurl.h"

#include <QCoroTask>
#include <QList>

#include <functional>
#include <optional>

namespace velko {

class ConstructorExporterRepository;
class S;

// What the author confirmed: the asset files found and checked, the models and the languages
// shown.
struct PublicationRequest
{
    AssetSet uploadingAssetCandidates;
    ConstructorCompleteMuseumModel museumModel;
    QList<ConstructorCompleteExcursionModel> excursionModels;
    LanguageSet museumAvailableLanguages;
    QList<LanguageSet> excursionsAvailableLanguages;
    LanguageSet possibleMuseumPageLanguages;
    bool operator==(const PublicationRequest &) const = default;
};

// Files and bytes sent of those to send, once the files to upload are known.
struct TransferProgress
{
    int filesSent = 0;
    int filesTotal = 0;
    qint64 bytesSent = 0;
    qint64 bytesTotal = 0;
    bool operator==(const TransferProgress &) const = default;
};

// The step in progress: its text and, while files travel, how far they have got.
struct PublicationProgress
{
    QString processDetail;
    std::optional<TransferProgress> transfer;
    bool operator==(const PublicationProgress &) const = default;
};

using PublicationProgressHandler = std::function<void(const PublicationProgress &)>;

// Where and how the publication talks to the guide service.
struct PublicationService
{
    ConstructorExporterRepository &repository;
    QString baseUrl = apiURL;
};

// Asks the service which files it holds and keeps those it lacks or holds with other content.
// Reports "Checking which files…" and "Calculating which files…". The error is the one
// description of a refused call or an unreadable file.
QCoro::Task<Result<AssetSet, VelkoErrorDescription>> findAssetsToUpload(PublicationRequest request,
    QString folder, S s, PublicationService service, PublicationProgressHandler onProgress);

// The whole publication: the files the service lacks, one after another, then the document.
// None on success, else the one description of what failed.
QCoro::Task<std::optional<VelkoErrorDescription>> runPublication(PublicationRequest request,
    QString folder, S s, PublicationService service, PublicationProgressHandler onProgress);

} // namespace velko
