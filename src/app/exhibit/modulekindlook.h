#pragma once

#include "app/widgets/localizedtext.h"
#include "core/documents/additionalmodulekind.h"
#include "core/documents/interestingfacttype.h"

#include <QString>

namespace velko {

// How a kind of additional module is shown: its name ("Quiz") and its icon (a Material icon
// name), in the dialog that adds one and on the title line of its form.
LocalizedText moduleKindTitle(AdditionalModuleKind kind);
QString moduleKindIcon(AdditionalModuleKind kind);

// The name and icon of an interesting fact's type in its drop-down.
LocalizedText factTypeTitle(InterestingFactType type);
QString factTypeIcon(InterestingFactType type);

} // namespace velko
