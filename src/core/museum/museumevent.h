#pragma once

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
    FormFields values;
    bool operator==(const SaveMuseumRequested &) const = default;
};

using MuseumEvent
    = std::variant<InitializeMusemRequested, SaveMuseumRequested, LanguageLocalizationAdded,
        LanguageLocalizationRemoved, ChangeLocalizationRequested, ProjectFolderChanged>;

} // namespace velko
