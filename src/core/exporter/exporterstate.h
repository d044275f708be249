#pragma once

#include "core/documents/constructorpartialexcursionmodel.h"
#include "core/exporter/exporterevent.h"
#include "core/exporter/missinglanguages.h"
#include "core/exporter/orderedtextset.h"
#include "core/exporter/publicationrun.h"
#include "core/exporter/velkoerrordescription.h"
#include "core/media/downloadsizes.h"
#include "core/media/mediawarning.h"

#include <QList>
#include <QMetaType>
#include <QStringList>

#include <optional>
#include <variant>

namespace velko {

// Before the first use, and while the media files of a checked project are read.
struct ExporterInitial
{
    bool operator==(const ExporterInitial &) const = default;
};

// The saved excursions to choose from, in document order.
struct ExporterExcursionsList
{
    QList<ConstructorPartialExcursionModel> excursions;
    bool operator==(const ExporterExcursionsList &) const = default;
};

// Every problem that stops the publication; never empty.
struct ExporterErrorState
{
    ErrorDescriptions errors;
    // The run to start again when its fault may pass by itself (the network, the service);
    // none when only the author can mend it.
    std::optional<UploadingAsked> retry;
    bool operator==(const ExporterErrorState &) const = default;
};

// The languages the museum and each chosen excursion will appear in, before anything is sent.
struct ExportConfirmationState
{
    QStringList excursionsAliases;
    QList<LanguageSet> excursionsAvalableLanguages; // spelled so
    LanguageSet museumAvailableLanguages;
    LanguageSet possibleMuseumPageLanguages;
    LanguageSet possibleMuseumDescriptionLanguages;
    // Per chosen excursion: the project's languages it is not offered in, with the steps that
    // lack them.
    QList<QList<MissingLanguage>> missingLanguages;
    // Sent to the state holder when the author confirms.
    UploadingAsked onConfirmation;
    // What a visitor downloads per language; none when it could not be measured.
    std::optional<DownloadSizes> downloadSizes;
    // What visitors' phones would make of the files: warnings only, never a stop.
    MediaWarnings mediaWarnings = {};
    bool operator==(const ExportConfirmationState &) const = default;
};

// The step of the publication in progress.
struct ExporterUploadingInProcess
{
    QString processDetail;
    // Files and bytes sent of those to send, once they are known.
    std::optional<TransferProgress> transfer;
    bool operator==(const ExporterUploadingInProcess &) const = default;
};

// The publication succeeded.
struct ExportComplete
{
    bool operator==(const ExportComplete &) const = default;
};

using ExporterState = std::variant<ExporterInitial, ExporterExcursionsList, ExporterErrorState,
    ExportConfirmationState, ExporterUploadingInProcess, ExportComplete>;

} // namespace velko

Q_DECLARE_METATYPE(velko::ExporterState)
