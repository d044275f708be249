#include "factmoduleform.h"

#include "common/assets.h"
#include "common/localizedsection.h"
#include "exhibit/factmodulevalidation.h"
#include "form/formdropdownfield.h"
#include "models/fieldnames.h"
#include "models/localizednames.h"
#include "modulekindlook.h"
#include "moduleformparts.h"
#include "theme/theme.h"

namespace velko {

using namespace fieldnames;

FactModuleForm::FactModuleForm(
    FormModel *form, const QString &language, OnDelete onDelete, QWidget *parent)
    : ModuleForm(AdditionalModuleKind::fact, form, language, std::move(onDelete), parent)
{
    setBuilder([this, form, language] {
        const FieldValidators validators = getFactValidators(S(), {language});
        QList<FormDropdownField::Item> types;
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
