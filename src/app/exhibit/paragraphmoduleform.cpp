/*
 * Makes the paragraph module's row; its title field and multiline text field for the selected
 * language are created by the builder on the first expansion.
 */
#include "paragraphmoduleform.h"

#include "core/exhibit/paragraphmodulevalidation.h"
#include "core/models/localizednames.h"
#include "moduleformparts.h"

namespace velko {

ParagraphModuleForm::ParagraphModuleForm(
    FormModel *form, const QString &language, OnDelete onDelete, QWidget *parent)
    : ModuleForm(AdditionalModuleKind::paragraph, form, language, std::move(onDelete), parent)
{
    setBuilder([this, form, language] {
        // The validators are made for this one language and are looked up by the same
        // language-specific names that the two fields use.
        const FieldValidators validators = getParagraphValidators(S(), {language});
        addChild(moduleTextSection(form, getParagraphTitleLocalized(language), &S::paragraphTitle,
            &S::enterParagraphTitle, validators));
        addChild(moduleTextSection(form, getParagraphTextLocalized(language), &S::paragraphText,
            &S::enterParagraphText, validators, true));
    });
}

} // namespace velko
