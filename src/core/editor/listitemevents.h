#pragma once

#include "projectlistedit.h"

#include <memory>
#include <optional>

namespace velko {

// What deleting or duplicating an item of a list did, filled in by the state holder that did it,
// so that the change can be undone and done again: the item, its position, and the steps of the
// stored excursions that named it and went with it.
template <typename Model> struct ListItemRecord
{
    int position = -1;
    std::optional<Model> item;
    ProjectListEdit::Removal removedSteps;
};
template <typename Model> using ListItemRecordPtr = std::shared_ptr<ListItemRecord<Model>>;

// Takes the item at the position out of the list, and out of the stored excursions' steps; the
// list is shown and written. Fills the record.
template <typename Model> struct DeleteListItemRequested
{
    int position = 0;
    ListItemRecordPtr<Model> record;
    bool operator==(const DeleteListItemRequested &) const = default;
};

// Puts the recorded item back at its position, and its steps back into the stored excursions;
// the list is shown and written.
template <typename Model> struct RestoreListItemRequested
{
    ListItemRecordPtr<Model> record;
    bool operator==(const RestoreListItemRequested &) const = default;
};

// Appends a copy of the item at the position; the list is shown and written. Fills the record
// with the copy and its position.
template <typename Model> struct DuplicateListItemRequested
{
    int position = 0;
    ListItemRecordPtr<Model> record;
    bool operator==(const DuplicateListItemRequested &) const = default;
};

// Writes the working list again as it stands: a write of it failed, and the author saves once
// more while no document of it is open.
struct SaveListRequested
{
    bool operator==(const SaveListRequested &) const = default;
};

} // namespace velko
