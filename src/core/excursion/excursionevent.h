#pragma once

#include "core/documents/constructorpartialexcursionmodel.h"
#include "core/documents/constructorpartialexcursionstep.h"
#include "core/editor/documentrestored.h"
#include "core/editor/languageevents.h"
#include "core/editor/projectevents.h"
#include "core/models/formfields.h"

#include <variant>

namespace velko {

struct InitExcursionList
{
    bool operator==(const InitExcursionList &) const = default;
};

struct NewExcursionRequested
{
    bool operator==(const NewExcursionRequested &) const = default;
};

struct GoToExcursionListRequested
{
    bool operator==(const GoToExcursionListRequested &) const = default;
};

// Reads the project's exhibits and routes again, so that ones saved meanwhile can become steps.
struct UpdateExcursionStepsListRequested
{
    bool operator==(const UpdateExcursionStepsListRequested &) const = default;
};

struct OpenExcursionRequested
{
    int position = 0;
    bool operator==(const OpenExcursionRequested &) const = default;
};

struct SaveExcursionRequested
{
    FormFields values;
    bool operator==(const SaveExcursionRequested &) const = default;
};

struct ExcursionStepAdditionRequested
{
    ConstructorPartialExcursionStep step;
    bool operator==(const ExcursionStepAdditionRequested &) const = default;
};

// Positions as a drag reports them: newPosition counts the rows before the step was taken out.
struct ReorderExcursionStepsRequested
{
    int oldPosition = 0;
    int newPosition = 0;
    bool operator==(const ReorderExcursionStepsRequested &) const = default;
};

struct DeleteExcursionStepRequested
{
    int position = 0;
    bool operator==(const DeleteExcursionStepRequested &) const = default;
};

using ExcursionRestored = DocumentRestored<ConstructorPartialExcursionModel>;

using ExcursionEvent = std::variant<InitExcursionList, NewExcursionRequested,
    GoToExcursionListRequested, UpdateExcursionStepsListRequested, OpenExcursionRequested,
    SaveExcursionRequested, LanguageLocalizationAdded, LanguageLocalizationRemoved,
    ChangeLocalizationRequested, ExcursionStepAdditionRequested, ReorderExcursionStepsRequested,
    DeleteExcursionStepRequested, ProjectFolderChanged, ExcursionRestored>;

} // namespace velko
