#pragma once

#include "core/documents/additionalmodulekind.h"
#include "core/documents/constructorpartialadditionalmodulemodel.h"
#include "core/documents/constructorpartialexhibitmodel.h"
#include "core/editor/documentrestored.h"
#include "core/editor/languageevents.h"
#include "core/editor/listitemevents.h"
#include "core/editor/projectevents.h"
#include "core/media/mediaimport.h"
#include "core/models/formfields.h"

#include <QList>

#include <variant>

namespace velko {

struct InitExhibitsList
{
    bool operator==(const InitExhibitsList &) const = default;
};

struct NewExhibitRequested
{
    bool operator==(const NewExhibitRequested &) const = default;
};

struct GoToExhibitListRequested
{
    bool operator==(const GoToExhibitListRequested &) const = default;
};

struct OpenExhibitRequested
{
    int position = 0;
    bool operator==(const OpenExhibitRequested &) const = default;
};

// The exhibit form's values and, one per entry of the exhibit's modules (in storage order), each
// module with its current values.
struct SaveExhibitRequested
{
    FormFields values;
    QList<PartialModulePtr> modules;
    // Modules have no value equality; two saves are the same when the exhibit values are.
    bool operator==(const SaveExhibitRequested &other) const { return values == other.values; }
};

struct AdditionOfAdditionalModuleRequested
{
    AdditionalModuleKind kind = AdditionalModuleKind::quiz;
    bool operator==(const AdditionOfAdditionalModuleRequested &) const = default;
};

// Positions in the shown list; the new one counts as if the module were still in its old place.
struct ReorderAdditionalModuleRequested
{
    int oldIndex = 0;
    int newIndex = 0;
    bool operator==(const ReorderAdditionalModuleRequested &) const = default;
};

// A position in the shown list.
struct DeleteAdditionalModuleRequested
{
    int position = 0;
    bool operator==(const DeleteAdditionalModuleRequested &) const = default;
};

// Files imported from a folder set these exhibits' photo and audio fields; the working list takes
// them and is written once.
struct ExhibitMediaImported
{
    QList<MediaImport::Change> changes;
    bool operator==(const ExhibitMediaImported &) const = default;
};

// The modules the page had: those the exhibit still has keep their saved values; one put back
// (its addition undone and redone) comes with the values it had.
using ExhibitRestored = DocumentRestored<ConstructorPartialExhibitModel>;

using ExhibitEvent = std::variant<InitExhibitsList, NewExhibitRequested, GoToExhibitListRequested,
    OpenExhibitRequested, SaveExhibitRequested, LanguageLocalizationAdded,
    LanguageLocalizationRemoved, ChangeLocalizationRequested, AdditionOfAdditionalModuleRequested,
    ReorderAdditionalModuleRequested, DeleteAdditionalModuleRequested, ProjectFolderChanged,
    DeleteListItemRequested<ConstructorPartialExhibitModel>,
    RestoreListItemRequested<ConstructorPartialExhibitModel>,
    DuplicateListItemRequested<ConstructorPartialExhibitModel>, ExhibitRestored,
    ExhibitMediaImported, SaveListRequested>;

} // namespace velko
