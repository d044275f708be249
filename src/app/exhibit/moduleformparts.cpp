/*
 * Builds one titled section around a text field bound to the form value of the given name, with
 * the validator registered under that name when there is one.
 */
#include "moduleformparts.h"

#include "app/form/localizedsection.h"
#include "app/form/formtextfield.h"

namespace velko {

QWidget *moduleTextSection(FormModel *form, const QString &name, LocalizedText title,
    LocalizedText hint, const FieldValidators &validators, bool multiline)
{
    // A name that is not in validators gives an empty validator, so the field gets no validator
    // and is not validated at once.
    const FormValidator validator = validators.value(name);
    auto *field = new FormTextField(form, name,
        {.label = title,
            .hint = std::move(hint),
            .validator = validator ? toVariantValidator(validator) : Validator(),
            .validatedAtOnce = bool(validator),
            .multiline = multiline});
    return new LocalizedSection(std::move(title), field);
}

} // namespace velko
