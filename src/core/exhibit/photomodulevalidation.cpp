/*
 * Validates and assembles a photo module. Only the image path is checked: first for presence, then
 * through its registered validator. The caption of each language is optional and is read straight
 * from the form.
 */
#include "photomodulevalidation.h"

#include "core/form/validators.h"
#include "core/models/fieldnames.h"
#include "core/models/localizedcontent.h"
#include "core/models/localizednames.h"

namespace velko {

using namespace fieldnames;

FieldValidators getPhotoValidators(const S &)
{
    FieldValidators validators;
    validators.insert(kImagePath, toFormValidator(validators::required()));
    return validators;
}

QStringList isValidPhotoModule(
    const FormFields &values, const S &messages, const FieldValidators &validators)
{
    const FormValue &path = values.constValue(kImagePath);
    // An empty path gives the field name followed by the required message without consulting the
    // validators, so this line is the same whatever validator is registered.
    if (!path.isNonEmpty())
        return {kImagePath + QLatin1Char(' ') + messages.requiredError()};
    const FormValidator validator = validators.value(kImagePath);
    // A name with no validator gets an empty one from value(), which counts as no error.
    if (const auto error = validator ? validator(path) : std::nullopt)
        return {*error};
    return {};
}

ConstructorPhotoModuleModel getPhotoModule(const FormFields &values, const QStringList &languages)
{
    QList<Localization<LocFieldsPhotoModuleModel>> captions;
    for (const QString &language : languages)
        captions.append(Localization<LocFieldsPhotoModuleModel>{
            language, {nonEmptyText(values, getImageTitleLocalized(language))}});
    return ConstructorPhotoModuleModel(values.constValue(kImagePath).toText(), captions);
}

} // namespace velko
