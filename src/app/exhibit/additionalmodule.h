#pragma once

#include "app/widgets/reorderableexpansiontile.h"
#include "core/documents/additionalmodulekind.h"

namespace velko {

class FormModel;
class ModuleForm;

// Chooses the form of a module's kind.
class AdditionalModule
{
public:
    static ModuleForm *create(AdditionalModuleKind kind, FormModel *form, const QString &language,
        ReorderableExpansionTile::OnDelete onDelete);
};

} // namespace velko
