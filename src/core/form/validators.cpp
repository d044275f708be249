/*
 * Builds the form validators as lambdas that read the value as text. The format checks pass an
 * empty value and leave emptiness to required, so compose can chain them without double errors.
 * Each message is fetched from a new S when the lambda runs, so it follows the locale current at
 * that moment.
 */
#include "validators.h"

#include "core/l10n/s.h"

#include <QRegularExpression>

namespace velko::validators {

namespace {

QString textOf(const QVariant &value)
{
    // A null value reads as empty text rather than as whatever toString gives for it.
    return value.isNull() ? QString() : value.toString();
}

bool isInteger(const QString &text)
{
    // Surrounding spaces are trimmed first, and a sign is allowed. toLongLong then refuses digit
    // runs past the range of a long long, such as twenty nines.
    static const QRegularExpression pattern(QStringLiteral("^[+-]?[0-9]+$"));
    const QString trimmed = text.trimmed();
    if (!pattern.match(trimmed).hasMatch())
        return false;
    bool ok = false;
    trimmed.toLongLong(&ok);
    return ok;
}

// A decimal number with a point, optionally with an exponent. Nothing locale-dependent, and no
// "nan" or "inf": a latitude of "inf" is not a number an author means.
std::optional<double> parseNumber(const QString &text)
{
    // "5", "5.", ".5" and "-1e3" match. "1,5", "e3" and "nan" do not.
    static const QRegularExpression pattern(
        QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    const QString trimmed = text.trimmed();
    if (!pattern.match(trimmed).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double number = trimmed.toDouble(&ok);
    return ok ? std::optional<double>(number) : std::nullopt;
}

} // namespace

Validator required()
{
    return [](const QVariant &value) -> std::optional<QString> {
        if (value.isNull() || textOf(value).trimmed().isEmpty())
            return S().requiredError();
        return std::nullopt;
    };
}

Validator integer()
{
    return [](const QVariant &value) -> std::optional<QString> {
        const QString text = textOf(value);
        if (!text.isEmpty() && !isInteger(text))
            return S().integerValidationError();
        return std::nullopt;
    };
}

Validator numeric()
{
    return [](const QVariant &value) -> std::optional<QString> {
        const QString text = textOf(value);
        if (!text.isEmpty() && !parseNumber(text))
            return S().numericValidationError();
        return std::nullopt;
    };
}

Validator minValue(int minimum)
{
    return [minimum](const QVariant &value) -> std::optional<QString> {
        const std::optional<double> number = parseNumber(textOf(value));
        // Text that is empty or not a number has no number and passes, which leaves it to required
        // or numeric. So minValue(0) passes "abc" and fails "-0.5".
        if (number && *number < minimum)
            return S().minValueValidationError(minimum);
        return std::nullopt;
    };
}

Validator exactLength(int length, QString message)
{
    return [length, message = std::move(message)](const QVariant &value) -> std::optional<QString> {
        // The length is QString::size, counted in UTF-16 units. A null value has length 0, so it
        // fails any nonzero length.
        if (textOf(value).size() != length)
            return message;
        return std::nullopt;
    };
}

Validator compose(QList<Validator> validators)
{
    return [validators = std::move(validators)](const QVariant &value) -> std::optional<QString> {
        for (const Validator &validator : validators) {
            // Null entries are skipped, and an empty list passes every value.
            if (!validator)
                continue;
            if (std::optional<QString> error = validator(value))
                return error;
        }
        return std::nullopt;
    };
}

} // namespace velko::validators
