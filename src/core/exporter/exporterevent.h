#pragma once

#include "core/documents/constructorpartialexcursionmodel.h"
#include "core/exporter/publicationrun.h"
#include "core/l10n/s.h"

#include <QList>

#include <variant>

namespace velko {

// The catalogue travels with each event so that every text of a run is in the language the
// author saw when asking; catalogues have no state of their own to compare.

// The dialog opens: list the saved excursions.
struct InitExporter
{
    S s;
    bool operator==(const InitExporter &) const { return true; }
};

// "Start downloading": check the museum and the chosen excursions (in document order).
struct UploadingDataInitializationAsked
{
    QList<ConstructorPartialExcursionModel> excursionsList;
    S s;
    bool operator==(const UploadingDataInitializationAsked &other) const
    {
        return excursionsList == other.excursionsList;
    }
};

// "Start exporting": publish what the author confirmed.
struct UploadingAsked
{
    PublicationRequest request;
    S s;
    bool operator==(const UploadingAsked &other) const { return request == other.request; }
};

using ExporterEvent = std::variant<InitExporter, UploadingDataInitializationAsked, UploadingAsked>;

} // namespace velko
