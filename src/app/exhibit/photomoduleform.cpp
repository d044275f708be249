/*
 * Makes the photo module's row: on the first expansion it adds a caption field for the selected
 * language and an image picker for the picture.
 */
#include "photomoduleform.h"

#include "app/pickers/formbuilderimagepickerfield.h"
#include "app/form/localizedsection.h"
#include "core/exhibit/photomodulevalidation.h"
#include "core/models/fieldnames.h"
#include "core/models/localizednames.h"
#include "moduleformparts.h"

namespace velko {

using namespace fieldnames;

PhotoModuleForm::PhotoModuleForm(
    FormModel *form, const QString &language, OnDelete onDelete, QWidget *parent)
    : ModuleForm(AdditionalModuleKind::photo, form, language, std::move(onDelete), parent)
{
    setBuilder([this, form, language] {
        // These validators take no language, because the picture's field name kImagePath does not
        // depend on it; only the caption's name does.
        const FieldValidators validators = getPhotoValidators(S());
        addChild(moduleTextSection(form, getImageTitleLocalized(language), &S::photoTitle,
            &S::enterPhotoTitle, validators));
        addChild(new LocalizedSection(&S::pathToAdditionalPhoto,
            new FormBuilderImagePickerField(form, kImagePath, AssetType::Image,
                toVariantValidator(validators.value(kImagePath)))));
    });
}

} // namespace velko
