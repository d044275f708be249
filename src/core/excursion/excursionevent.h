#pragma once

#include "core/documents/constructorpartialexcursionmodel.h"
#include "core/documents/constructorpartialexcursionstep.h"
#include "core/editor/documentrestored.h"
#include "core/editor/languageevents.h"
#include "core/editor/listitemevents.h"
#include "core/editor/projectlistedit.h"
#include "core/editor/projectevents.h"
#include "core/models/formfields.h"

#include <memory>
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

// The steps the editor removed from what it holds when an exhibit or route left its list: from
// the working list, from the open excursion and from its steps as last saved.
struct ExcursionStepsRecord
{
    ProjectListEdit::Removal list;
    ProjectListEdit::Removal page;
    ProjectListEdit::Removal pageSaved;
    // The open excursion's position then, or -1.
    int pagePosition = -1;
};

// The exhibit or route at the position left its list: the steps that named it go (recorded),
// the later ones are renumbered, in the working list and the open excursion alike, so that no
// unsaved work is lost and no step names another item.
struct StepTargetRemoved
{
    ExcursionStepKind kind = ExcursionStepKind::exhibit;
    int position = 0;
    std::shared_ptr<ExcursionStepsRecord> record;
    bool operator==(const StepTargetRemoved &) const = default;
};

// The exhibit or route came back at the position: the steps are renumbered back and the recorded
// ones put back.
struct StepTargetRestored
{
    ExcursionStepKind kind = ExcursionStepKind::exhibit;
    int position = 0;
    std::shared_ptr<ExcursionStepsRecord> record;
    bool operator==(const StepTargetRestored &) const = default;
};
using ExcursionRestored = DocumentRestored<ConstructorPartialExcursionModel>;

using ExcursionEvent = std::variant<InitExcursionList, NewExcursionRequested,
    GoToExcursionListRequested, UpdateExcursionStepsListRequested, OpenExcursionRequested,
    SaveExcursionRequested, LanguageLocalizationAdded, LanguageLocalizationRemoved,
    ChangeLocalizationRequested, ExcursionStepAdditionRequested, ReorderExcursionStepsRequested,
    DeleteExcursionStepRequested, ProjectFolderChanged,
    DeleteListItemRequested<ConstructorPartialExcursionModel>,
    RestoreListItemRequested<ConstructorPartialExcursionModel>,
    DuplicateListItemRequested<ConstructorPartialExcursionModel>, StepTargetRemoved,
    StepTargetRestored, ExcursionRestored, SaveListRequested>;

} // namespace velko
