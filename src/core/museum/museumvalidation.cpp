/*
 * Builds the museum form's validators, checks its six required fields, and turns checked values
 * into a complete museum model. getMuseumValidators supplies the validator map that
 * isValidMuseumModel looks fields up in. getMuseumModel reads the same field keys once the check
 * reports no lines.
 */
#include "museumvalidation.h"

#include "core/form/validators.h"
#include "core/models/fieldnames.h"
#include "core/models/localizednames.h"
#include "core/models/localizedcontent.h"
#include "core/models/localrequired.h"

namespace velko {

using namespace fieldnames;

namespace {

// The message is looked up when the check runs, not when the validator is made: a form keeps its
// validators while the author switches the interface language.
Validator keyLengthValidator()
{
    // The inner validator's own message is left empty; only whether it reports an error is used.
    const Validator check = validators::exactLength(kMuseumKeyLength, QString());
    return [check](const QVariant &value) -> std::optional<QString> {
        // Any error from the length check is replaced by the localized message naming the required
        // length.
        if (check(value))
            return S().museumKeyLengthRequired(kMuseumKeyLength);
        return std::nullopt;
    };
}

} // namespace

FieldValidators getMuseumValidators(const S &messages, const QStringList &languages)
{
    FieldValidators validators;
    validators.insert(kMuseumID,
        toFormValidator(validators::compose({validators::required(), validators::integer()})));
    validators.insert(kMuseumKey,
        toFormValidator(validators::compose({validators::required(), keyLengthValidator()})));
    const FormValidator numeric
        = toFormValidator(validators::compose({validators::required(), validators::numeric()}));
    validators.insert(kLatitude, numeric);
    validators.insert(kLongtitude, numeric);
    validators.insert(kMuseumPhoto, toFormValidator(validators::required()));
    // One name validator per given language, added to the five fixed fields; an empty list leaves
    // only those five.
    for (const QString &language : languages)
        validators.insert(getMuseumNameLocalized(language),
            getLocalRequired(messages, FieldLocationType::museumField));
    return validators;
}

QStringList isValidMuseumModel(
    const FormFields &values, const S &messages, const FieldValidators &validators)
{
    QStringList lines;
    // Only these six are checked: names in languages other than English are not, even when the map
    // holds validators for them.
    const QStringList required = {kMuseumID, kMuseumKey, kLatitude, kLongtitude, kMuseumPhoto,
        getMuseumNameLocalized(QStringLiteral("en"))};
    for (const QString &field : required) {
        const FormValue &value = values.constValue(field);
        // An empty value gets the required message without running its validator. A filled one
        // runs the field's validator if the map has one; a field with no validator passes.
        if (value.isNonEmpty()) {
            const FormValidator validator = validators.value(field);
            // Each error line is the field name, a space, then the message.
            if (const auto error = validator ? validator(value) : std::nullopt)
                lines << field + QLatin1Char(' ') + *error;
        } else {
            lines << field + QLatin1Char(' ') + messages.requiredError();
        }
    }
    return lines;
}

ConstructorCompleteMuseumModel getMuseumModel(
    const FormFields &values, const QStringList &languages)
{
    const auto text = [&values](const QString &key) { return values.constValue(key).toText(); };
    return ConstructorCompleteMuseumModel(text(kMuseumID).trimmed().toLongLong(), text(kMuseumKey),
        text(kMuseumPhoto),
        Location{text(kLatitude).trimmed().toDouble(), text(kLongtitude).trimmed().toDouble()},
        localizePresent<LocFieldsMuseumDescriptionModel>(
            languages, values, &getMuseumNameLocalized, [&](const QString &language) {
                // Each language's description holds only the name text stored under that
                // language's key.
                return LocFieldsMuseumDescriptionModel{text(getMuseumNameLocalized(language))};
            }));
}

} // namespace velko
