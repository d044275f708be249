#pragma once

#include "core/documents/constructorpartialexhibitmodel.h"
#include "core/documents/constructorpartialroutemodel.h"

#include <QList>
#include <QString>

#include <optional>

namespace velko {

// What an excursion's steps can refer to: the project's exhibits and routes as stored on disk.
struct ExcursionStepsListModel
{
    QList<ConstructorPartialExhibitModel> exhibits;
    QList<ConstructorPartialRouteModel> routes;
    // Why a stored list could not be read, naming the file; that list is then empty.
    std::optional<QString> loadError;

    bool operator==(const ExcursionStepsListModel &) const = default;
};

} // namespace velko
