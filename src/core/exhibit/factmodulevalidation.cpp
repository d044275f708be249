/*
 * Checks and builds an interesting-fact module from its form. The type field may hold the type
 * itself or its name as text, and factTypeOf accepts both, so the check and the builder agree on
 * what counts as a type. The check reports a missing type and a module with no text in any of the
 * languages, and both lines can appear together. The builder takes the type and each language's
 * optional title and text.
 */
#include "factmodulevalidation.h"

#include "core/form/validators.h"
#include "core/models/fieldnames.h"
#include "core/models/localizedcontent.h"
#include "core/models/localizednames.h"
#include "core/models/localrequired.h"

#include <algorithm>

namespace velko {

using namespace fieldnames;

const QString kFactWithoutTextLine
    = QStringLiteral("Интересный факт должен иметь название на хотя бы одном языке");

std::optional<InterestingFactType> factTypeOf(const FormValue &value)
{
    // Any value that is neither a fact type nor text gives no type.
    if (value.isFactType())
        return value.factType();
    if (value.isText())
        return interestingFactTypeFromName(value.text());
    return std::nullopt;
}

FieldValidators getFactValidators(const S &messages, const QStringList &languages)
{
    FieldValidators validators;
    // The type gets the general required validator, while each language's text gets the local rule
    // for module fields.
    validators.insert(kInterestingFactType, toFormValidator(validators::required()));
    for (const QString &language : languages)
        validators.insert(getInterestingFactTextLocalized(language),
            getLocalRequired(messages, FieldLocationType::additionalModuleField));
    return validators;
}

QStringList isValidFactModule(const FormFields &values, const QStringList &languages,
    const S &messages, const FieldValidators &)
{
    QStringList lines;
    // A text naming no type counts as no type: the conversion could not carry it.
    if (!factTypeOf(values.constValue(kInterestingFactType)))
        lines << messages.requiredError();
    // Example: languages {a, b} with an empty text for a and no text for b give the no-text line;
    // the type line is added separately.
    const bool anyText = std::any_of(languages.cbegin(), languages.cend(), [&](const QString &l) {
        return values.containsNonEmpty(getInterestingFactTextLocalized(l));
    });
    if (!anyText)
        lines << kFactWithoutTextLine;
    return lines;
}

ConstructorInterestingFactModuleModel getFactModule(
    const FormFields &values, const QStringList &languages)
{
    // The fallback to the plain fact type applies only to values whose type failed the check.
    return ConstructorInterestingFactModuleModel(
        factTypeOf(values.constValue(kInterestingFactType)).value_or(InterestingFactType::fact),
        localizePresent<LocFieldsInterestingFactModuleModel>(
            languages, values, &getInterestingFactTextLocalized, [&](const QString &language) {
                // The title is optional in each language and is left out when empty.
                return LocFieldsInterestingFactModuleModel{
                    nonEmptyText(values, getInterestinFactTitleLocalized(language)),
                    values.value(getInterestingFactTextLocalized(language)).toText()};
            }));
}

} // namespace velko
