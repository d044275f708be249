/*
 * Defines the one std::variant of events the museum state holder takes. It covers a first-load
 * request, a save carrying the form's values, language and project-folder events from the shared
 * editor headers, and a restored document.
 */
#pragma once

#include "core/documents/constructorpartialmuseummodel.h"
#include "core/editor/documentrestored.h"
#include "core/editor/languageevents.h"
#include "core/editor/projectevents.h"
#include "core/models/formfields.h"

#include <variant>

namespace velko {

struct InitializeMusemRequested
{
    bool operator==(const InitializeMusemRequested &) const = default;
};

struct SaveMuseumRequested
{
    // The form's field values at the moment of saving.
    FormFields values;
    bool operator==(const SaveMuseumRequested &) const = default;
};

using MuseumRestored = DocumentRestored<ConstructorPartialMuseumModel>;

using MuseumEvent = std::variant<InitializeMusemRequested, SaveMuseumRequested,
    LanguageLocalizationAdded, LanguageLocalizationRemoved, ChangeLocalizationRequested,
    ProjectFolderChanged, MuseumRestored>;

} // namespace velko
