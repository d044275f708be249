#pragma once

#include "core/documents/constructorpartialexcursionmodel.h"
#include "excursionstepslistmodel.h"

#include <QList>
#include <QMetaType>

#include <optional>
#include <variant>

namespace velko {

// The list page: every excursion of the working list.
struct ExcursionListState
{
    QList<ConstructorPartialExcursionModel> excursions;
    // Why the stored excursions could not be read, naming the file; the list then starts empty.
    std::optional<QString> loadError;
    // The stored list is still being read (a large one, off the UI thread).
    bool loading = false;
    bool operator==(const ExcursionListState &) const = default;
};

// One excursion open in its form, with the exhibits and routes its steps refer to.
//
// formRevision names the excursion the page's form is built from: the state holder gives a new
// revision whenever an excursion is opened or created, and keeps it for saves, language and step
// changes, which leave the form as it is.
struct ExcursionPageState
{
    QString selectedLanguage;
    ConstructorPartialExcursionModel constructorPartialExcursionModel;
    int position = 0;
    QList<ConstructorPartialExhibitModel> constructorPartialExhibitModels;
    QList<ConstructorPartialRouteModel> constructorPartialRouteModels;
    // Why the exhibits or routes could not be read, naming the file.
    std::optional<QString> stepSourcesError;
    int formRevision = 0;
    // The excursion's languages and steps as last opened or saved.
    QStringList savedLocalizations = {};
    QList<ConstructorPartialExcursionStep> savedSteps = {};

    ExcursionPageState copyWith(std::optional<QString> selected,
        std::optional<ConstructorPartialExcursionModel> model = std::nullopt,
        std::optional<ExcursionStepsListModel> sources = std::nullopt) const
    {
        ExcursionPageState changed = *this;
        if (selected)
            changed.selectedLanguage = *selected;
        if (model)
            changed.constructorPartialExcursionModel = *model;
        if (sources) {
            changed.constructorPartialExhibitModels = sources->exhibits;
            changed.constructorPartialRouteModels = sources->routes;
            changed.stepSourcesError = sources->loadError;
        }
        return changed;
    }
    // Languages or steps were changed since the excursion was opened or saved.
    bool hasUnsavedLanguagesOrSteps() const
    {
        return constructorPartialExcursionModel.localizations() != savedLocalizations
            || constructorPartialExcursionModel.excursionSteps() != savedSteps;
    }
    bool operator==(const ExcursionPageState &) const = default;
};

using ExcursionState = std::variant<ExcursionListState, ExcursionPageState>;

} // namespace velko

Q_DECLARE_METATYPE(velko::ExcursionState)
