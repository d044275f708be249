#pragma once

#include "common/reorderableexpansiontile.h"
#include "documents/additionalmodulekind.h"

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
