/*
 * Checks and converts the values of the excursion form. getExcursionValidators builds a check for
 * each field, for use while editing. isValidExcursionModel runs required checks, those validators
 * and an age-order check over a full set of values and returns one error line per problem.
 * getExcursionModel then reads the values into a complete excursion, turning unreadable numbers
 * into defaults. Whole numbers may arrive as integers or as text, and readInteger reads both.
 */
#include "excursionvalidation.h"

#include "core/form/validators.h"
#include "core/models/fieldnames.h"
#include "core/models/localizedcontent.h"
#include "core/models/localizednames.h"
#include "core/models/localrequired.h"

#include <algorithm>
#include <climits>

namespace velko {

using namespace fieldnames;

namespace {

// A value that reads as a whole number: an integer, or a text holding one (blanks around it
// allowed, as the integer validator allows them).
std::optional<qint64> readInteger(const FormValue &value)
{
    // For example, text " 12 " reads as 12, "12a" reads as none, and a value that is neither
    // integer nor text reads as none.
    if (value.isInteger())
        return value.integer();
    if (!value.isText())
        return std::nullopt;
    bool ok = false;
    const qint64 number = value.text().trimmed().toLongLong(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

// Runs the field's validator on a filled-in value; the line of the field and its error, if any.
std::optional<QString> errorLine(
    const QString &field, const FormValue &value, const FieldValidators &validators)
{
    const FormValidator validator = validators.value(field);
    // A validator that is empty gives no error line. A failing one gives the field name, a space
    // and the message.
    if (const auto error = validator ? validator(value) : std::nullopt)
        return field + QLatin1Char(' ') + *error;
    return std::nullopt;
}

// An age: a whole number, and none below 0 (the message names the field).
FormValidator ageValidator(const QString &belowZero)
{
    const FormValidator integer = toFormValidator(validators::integer());
    return [integer, belowZero](const FormValue &value) -> std::optional<QString> {
        // The integer check runs first, so "abc" gets the integer error and "-3" gets the
        // belowZero message.
        if (auto error = integer(value))
            return error;
        const auto age = readInteger(value);
        if (age && *age < 0)
            return belowZero;
        return std::nullopt;
    };
}

} // namespace

std::optional<QString> bordersValidator(
    const S &messages, const FormValue &minimum, const FormValue &maximum)
{
    // An empty minimum skips the comparison, and so does a bound that does not read as a whole
    // number. For example, minimum 10 and maximum 5 give the error, while 5 and 5 pass.
    if (!minimum.isNonEmpty())
        return std::nullopt;
    const auto from = readInteger(minimum);
    const auto to = readInteger(maximum);
    if (from && to && *to < *from)
        return messages.minimumSmallerThanMaximum();
    return std::nullopt;
}

FieldValidators getExcursionValidators(
    const S &messages, const QStringList &languages, const FormFields &values)
{
    FieldValidators validators;
    for (const QString &language : languages)
        validators.insert(getExcursionName(language),
            getLocalRequired(messages, FieldLocationType::excursionField));
    // For example, "0" fails minValue(1), and an empty duration fails required.
    validators.insert(kExcursionDuration,
        toFormValidator(validators::compose(
            {validators::required(), validators::integer(), validators::minValue(1)})));
    validators.insert(kExcursionPhoto, toFormValidator(validators::required()));
    // The lambda copies this maximum, so the minimum's check compares against the maximum as it
    // was when the validators were built.
    const FormValue &maximum = values.constValue(kExcursionChildFriendlyMax);
    const FormValidator minimumAge = ageValidator(messages.minimumAgeBelowZero());
    validators.insert(kExcursionChildFriendlyMin,
        [messages, minimumAge, maximum](const FormValue &value) -> std::optional<QString> {
            if (auto error = minimumAge(value))
                return error;
            return bordersValidator(messages, value, maximum);
        });
    validators.insert(kExcursionChildFriendlyMax, ageValidator(messages.maximumAgeBelowZero()));
    return validators;
}

QStringList isValidExcursionModel(
    const FormFields &values, const S &messages, const FieldValidators &validators)
{
    QStringList lines;
    // The duration and the photo are required.
    for (const QString &field : {kExcursionDuration, kExcursionPhoto}) {
        const FormValue &value = values.constValue(field);
        if (!value.isNonEmpty())
            lines << field + QLatin1Char(' ') + messages.requiredError();
        else if (const auto line = errorLine(field, value, validators))
            lines << *line;
    }
    // Each age is optional; one that passes its own check takes part in the comparison.
    std::optional<qint64> ages[2];
    const QString ageFields[2] = {kExcursionChildFriendlyMin, kExcursionChildFriendlyMax};
    for (int i = 0; i < 2; ++i) {
        const FormValue &value = values.constValue(ageFields[i]);
        // Empty ages add no line and take no part in the comparison.
        if (!value.isNonEmpty())
            continue;
        if (const auto line = errorLine(ageFields[i], value, validators))
            lines << *line;
        else
            ages[i] = readInteger(value);
    }
    // The minimum must be strictly below the maximum. For example, 6 and 6 add this line.
    if (ages[0] && ages[1] && !(*ages[0] < *ages[1]))
        lines << messages.minimalAgeShouldBeLessThanMaximal();
    // Only the English title is required; the others are optional.
    const QString title = getExcursionName(QStringLiteral("en"));
    const FormValue &titleValue = values.constValue(title);
    if (!titleValue.isNonEmpty())
        lines << title + QLatin1Char(' ') + messages.requiredError();
    else if (const auto line = errorLine(title, titleValue, validators))
        lines << *line;
    return lines;
}

ConstructorCompleteExcursionModel getExcursionModel(int excursionId, const FormFields &values,
    const QStringList &languages, const ExcursionSteps &steps)
{
    // An empty age gives none. Text that does not read as a number gives 0, and values are clamped
    // to 0 through INT_MAX. For example, "-4" gives 0.
    const auto age = [&values](const QString &field) -> std::optional<int> {
        const FormValue &value = values.constValue(field);
        if (!value.isNonEmpty())
            return std::nullopt;
        return int(std::clamp<qint64>(readInteger(value).value_or(0), 0, INT_MAX));
    };
    const std::optional<int> from = age(kExcursionChildFriendlyMin);
    const std::optional<int> to = age(kExcursionChildFriendlyMax);
    std::shared_ptr<const ChildFriendly> childFriendly;
    // With neither age present, the model gets no child-friendly part, and the pointer stays null.
    if (from || to)
        childFriendly = std::make_shared<const ChildFriendly>(ChildFriendly{from, to});
    // A duration that does not read as a whole number becomes 0 minutes.
    return ConstructorCompleteExcursionModel(
        std::chrono::minutes(readInteger(values.constValue(kExcursionDuration)).value_or(0)),
        values.value(kExcursionPhoto).toText(), std::move(childFriendly), excursionId,
        localizePresent<LocFieldsExcursionModel>(languages, values, &getExcursionName,
            [&values](const QString &language) {
                return LocFieldsExcursionModel{
                    values.constValue(getExcursionName(language)).toText()};
            }),
        steps);
}

} // namespace velko
