/*
 * The form of a fact module. The builder handed to ModuleForm adds a dropdown for the fact type
 * and two text sections, title and text, whose names are made for the given content language, so
 * each language keeps its own. All three take their validators from getFactValidators for that
 * language.
 */
#include "factmoduleform.h"

#include "app/theme/assets.h"
#include "app/form/localizedsection.h"
#include "core/exhibit/factmodulevalidation.h"
#include "app/form/formdropdownfield.h"
#include "core/models/fieldnames.h"
#include "core/models/localizednames.h"
#include "modulekindlook.h"
#include "moduleformparts.h"
#include "app/theme/theme.h"

namespace velko {

using namespace fieldnames;

FactModuleForm::FactModuleForm(
    FormModel *form, const QString &language, OnDelete onDelete, QWidget *parent)
    : ModuleForm(AdditionalModuleKind::fact, form, language, std::move(onDelete), parent)
{
    // form and language are captured by value, so the builder still has them whenever it runs.
    setBuilder([this, form, language] {
        const FieldValidators validators = getFactValidators(S(), {language});
        QList<FormDropdownField::Item> types;
        // The three types, in this order, each with its title, stored name and an icon in the
        // colour drawn on the primary colour.
        for (InterestingFactType type :
            {InterestingFactType::fact, InterestingFactType::question, InterestingFactType::loupe})
            types.append({factTypeTitle(type), interestingFactTypeName(type),
                materialIcon(factTypeIcon(type), Theme::onPrimary)});
        addChild(new LocalizedSection(&S::factType,
            new FormDropdownField(form, kInterestingFactType, types,
                toVariantValidator(validators.value(kInterestingFactType)))));
        addChild(moduleTextSection(form, getInterestinFactTitleLocalized(language), &S::factTitle,
            &S::enterFactTitle, validators));
        addChild(moduleTextSection(form, getInterestingFactTextLocalized(language), &S::factText,
            &S::enterFactText, validators, true));
    });
}

} // namespace velko
