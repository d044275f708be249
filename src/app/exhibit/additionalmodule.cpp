/*
 * Maps each module kind to the form widget that edits it, handing every form the same model,
 * language and delete callback.
 */
#include "additionalmodule.h"

#include "factmoduleform.h"
#include "paragraphmoduleform.h"
#include "photomoduleform.h"
#include "quizmoduleform.h"

namespace velko {

ModuleForm *AdditionalModule::create(AdditionalModuleKind kind, FormModel *form,
    const QString &language, ReorderableExpansionTile::OnDelete onDelete)
{
    switch (kind) {
    case AdditionalModuleKind::photo:
        return new PhotoModuleForm(form, language, std::move(onDelete));
    case AdditionalModuleKind::paragraph:
        return new ParagraphModuleForm(form, language, std::move(onDelete));
    case AdditionalModuleKind::fact:
        return new FactModuleForm(form, language, std::move(onDelete));
    case AdditionalModuleKind::quiz:
        return new QuizModuleForm(form, language, std::move(onDelete));
    }
    // Every listed kind returns inside the switch, so only a value outside the enumeration gets
    // here.
    Q_UNREACHABLE();
    return nullptr;
}

} // namespace velko
