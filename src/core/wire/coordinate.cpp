/*
 * Formats a double with the shortest digits that read back to the same value, naming NaN and the
 * infinities and keeping the sign of zero. Magnitudes from 1e-6 up to 1e21 are written as plain
 * decimals with at least one digit after the point; all others use scientific form with a signed
 * exponent.
 */
#include "core/wire/coordinate.h"

#include <charconv>
#include <cmath>
#include <string>

namespace velko::wire {

QString formatCoordinate(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    if (value == 0)
        return std::signbit(value) ? QStringLiteral("-0.0") : QStringLiteral("0.0");

    // The shortest round-trip digits in scientific form, e.g. "-1.2345e+20"; the layout below
    // is then chosen by magnitude rather than by which form happens to be shorter.
    char buffer[64];
    const auto converted
        = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string scientific(buffer, converted.ptr);
    const std::size_t ePos = scientific.find('e');
    const bool negative = scientific.front() == '-';
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < ePos; ++i) {
        if (scientific[i] != '.')
            digits += scientific[i];
    }
    // stoi takes the sign, so "+03" reads 3 and "-04" reads -4.
    const int exponent = std::stoi(scientific.substr(ePos + 1));

    std::string text = negative ? "-" : "";
    const double magnitude = std::fabs(value);
    if (magnitude >= 1e-6 && magnitude < 1e21) {
        if (exponent >= 0) {
            const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= integerDigits) {
                // For 1e20 the digits are "1" and the exponent is 20, so twenty zeros and ".0" are
                // added.
                text += digits + std::string(integerDigits - digits.size(), '0') + ".0";
            } else {
                text += digits.substr(0, integerDigits) + '.' + digits.substr(integerDigits);
            }
        } else {
            // For 0.00012 the digits are "12" and the exponent is -4, giving "0." + "000" + "12".
            text += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        }
    } else {
        text += digits.substr(0, 1);
        if (digits.size() > 1)
            text += '.' + digits.substr(1);
        text += exponent < 0 ? "e-" : "e+";
        // 1.5e-7 reads "1.5e-7" and 1e21 reads "1e+21", with no leading zeros in the exponent.
        text += std::to_string(std::abs(exponent));
    }
    return QString::fromStdString(text);
}

} // namespace velko::wire
