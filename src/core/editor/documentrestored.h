#pragma once

namespace velko {

// Undo or redo puts back an earlier form of the open document. The state holder takes the
// document's languages and what it keeps beside the form (modules, steps) from model; the form
// values it keeps stay the saved ones, as the page puts its own form back itself. The form
// revision stays, so the form is not rebuilt, and the selected language stays when the restored
// document still has it.
template <typename Model> struct DocumentRestored
{
    Model model;
    bool operator==(const DocumentRestored &) const = default;
};

} // namespace velko
