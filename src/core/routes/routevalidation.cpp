/*
 * Builds a route's field validators, lists what keeps a route's form from being complete, and
 * turns checked form values into the complete model. A route needs a photo and text in at least
 * one of the given languages. getRouteModel relies on its caller having run isValidRouteModel
 * first.
 */
#include "routevalidation.h"

#include "core/form/validators.h"
#include "core/models/fieldnames.h"
#include "core/models/localizedcontent.h"
#include "core/models/localizednames.h"
#include "core/models/localrequired.h"

namespace velko {

using namespace fieldnames;

FieldValidators getRouteValidators(const S &messages, const QStringList &languages)
{
    FieldValidators validators;
    // The photo is always required, and each listed language's text gets a validator of its own.
    validators.insert(kRoutePhoto, toFormValidator(validators::required()));
    for (const QString &language : languages)
        validators.insert(getRouteTextLocalized(language),
            getLocalRequired(messages, FieldLocationType::routeField));
    return validators;
}

QStringList isValidRouteModel(const FormFields &values, const QStringList &languages,
    const S &messages, const FieldValidators &validators)
{
    QStringList lines;
    const FormValue &photo = values.constValue(kRoutePhoto);
    // An empty photo reports the required message directly. A filled one runs its validator, and a
    // missing validator reports nothing. Each photo line starts with the field name.
    if (photo.isNonEmpty()) {
        const FormValidator validator = validators.value(kRoutePhoto);
        if (const auto error = validator ? validator(photo) : std::nullopt)
            lines << kRoutePhoto + QLatin1Char(' ') + *error;
    } else {
        lines << kRoutePhoto + QLatin1Char(' ') + messages.requiredError();
    }
    // Text needs to be present in only one language. With an empty language list, any_of is false,
    // so the localization error is always added.
    const bool anyText = std::any_of(languages.cbegin(), languages.cend(),
        [&](const QString &l) { return values.containsNonEmpty(getRouteTextLocalized(l)); });
    if (!anyText)
        lines << messages.atLeastOneLocalizationRequired();
    return lines;
}

ConstructorCompleteRouteModel getRouteModel(const FormFields &values, const QStringList &languages)
{
    return ConstructorCompleteRouteModel(values.constValue(kRoutePhoto).toText(),
        localizePresent<LocFieldRouteModel>(
            languages, values, &getRouteTextLocalized, [&](const QString &language) {
                return LocFieldRouteModel{
                    values.constValue(getRouteTextLocalized(language)).toText()};
            }));
}

} // namespace velko
