/*
 * Builds the validators, the error lines and the finished model of a paragraph module from form
 * fields named per language. getParagraphValidators registers one local-required check on each
 * language's text field. isValidParagraphModule asks isFilled, through those validators, whether
 * any language has text. getParagraphModule then keeps the languages whose text field is present,
 * each with its title when that is non-empty.
 */
#include "paragraphmodulevalidation.h"

#include "core/models/localizedcontent.h"
#include "core/models/localizednames.h"
#include "core/models/localrequired.h"
#include "modulefields.h"

#include <algorithm>

namespace velko {

FieldValidators getParagraphValidators(const S &messages, const QStringList &languages)
{
    FieldValidators validators;
    for (const QString &language : languages)
        validators.insert(getParagraphTextLocalized(language),
            getLocalRequired(messages, FieldLocationType::additionalModuleField));
    return validators;
}

QStringList isValidParagraphModule(const FormFields &values, const QStringList &languages,
    const S &messages, const FieldValidators &validators)
{
    // any_of stops at the first language with text. An empty language list makes the module
    // invalid, with the single at-least-one-language line.
    const bool anyText = std::any_of(languages.cbegin(), languages.cend(), [&](const QString &l) {
        return isFilled(values, validators, getParagraphTextLocalized(l));
    });
    if (!anyText)
        return {messages.paragraphTextAtLeastOneLanguage()};
    return {};
}

ConstructorParagraphModuleModel getParagraphModule(
    const FormFields &values, const QStringList &languages)
{
    return ConstructorParagraphModuleModel(localizePresent<LocFieldsParagraphModuleModel>(
        languages, values, &getParagraphTextLocalized, [&](const QString &language) {
            return LocFieldsParagraphModuleModel{
                nonEmptyText(values, getParagraphTitleLocalized(language)),
                values.constValue(getParagraphTextLocalized(language)).toText()};
        }));
}

} // namespace velko
