#pragma once

#include "core/documents/interestingfacttype.h"

#include <QString>

#include <cstddef>
#include <variant>

namespace velko {

// One value of a form field as the documents keep it: null, a text or an integer. In memory a fact
// module's "InterestingFactType" holds the enumeration value itself; it is written as its name.
// Null and the empty text both mean that the author left the field empty.
class FormValue
{
public:
    FormValue() = default;
    FormValue(std::nullptr_t) { }
    FormValue(QString text)
        : m_value(std::move(text))
    { }
    FormValue(const char16_t *text)
        : m_value(QString::fromUtf16(text))
    { }
    FormValue(qint64 number)
        : m_value(number)
    { }
    FormValue(int number)
        : m_value(qint64(number))
    { }
    FormValue(InterestingFactType type)
        : m_value(type)
    { }

    bool isNull() const { return std::holds_alternative<std::monostate>(m_value); }
    bool isText() const { return std::holds_alternative<QString>(m_value); }
    bool isInteger() const { return std::holds_alternative<qint64>(m_value); }
    bool isFactType() const { return std::holds_alternative<InterestingFactType>(m_value); }

    // Neither null nor the empty text: a number or a fact type always counts as filled in.
    bool isNonEmpty() const { return !isNull() && !(isText() && text().isEmpty()); }

    // The held text; the empty text for any other kind of value.
    QString text() const;
    // The held integer; 0 for any other kind of value.
    qint64 integer() const;
    // The held fact type; `fact` for any other kind of value.
    InterestingFactType factType() const;

    // The value as a form shows it: the text, the integer in decimal, the fact type's name, or
    // the empty text for null.
    QString toText() const;

    bool operator==(const FormValue &other) const = default;

private:
    std::variant<std::monostate, QString, qint64, InterestingFactType> m_value;
};

} // namespace velko
