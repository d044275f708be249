#pragma once

#include "core/documents/interestingfacttype.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstddef>
#include <variant>

namespace velko {

// One value of a form field as the documents keep it: null, a text or an integer. In memory a fact
// module's "InterestingFactType" holds the enumeration value itself; it is written as its name.
// Null and the empty text both mean that the author left the field empty.
//
// A long text is held as UTF-8, as the documents store it: the descriptions and paragraphs of a
// large museum, tens of megabytes mostly in Latin scripts, take half the memory this way and are
// read and written without conversion; a QString is made where one is asked for. A short text
// (titles, names, answers: most texts, little of the memory) stays a QString, handed out shared,
// since lists, searches and the publication read those many times. Which one a text is follows
// from the text alone, so equal texts are equal values.
class FormValue
{
public:
    FormValue() = default;
    FormValue(std::nullptr_t) { }
    FormValue(const QString &text);
    FormValue(const char16_t *text)
        : FormValue(QString::fromUtf16(text))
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
    bool isText() const
    {
        return std::holds_alternative<QString>(m_value)
            || std::holds_alternative<QByteArray>(m_value);
    }
    bool isInteger() const { return std::holds_alternative<qint64>(m_value); }
    bool isFactType() const { return std::holds_alternative<InterestingFactType>(m_value); }

    // Neither null nor the empty text: a number or a fact type always counts as filled in.
    bool isNonEmpty() const;

    // A text from its UTF-8 bytes, taken as they are (the document readers have checked them).
    static FormValue fromUtf8(QByteArray text);

    // The held text; the empty text for any other kind of value.
    QString text() const;
    // A long text is held as UTF-8: its bytes. Empty for a short text or any other value.
    bool isHeldAsUtf8() const { return std::holds_alternative<QByteArray>(m_value); }
    QByteArrayView utf8() const;
    // The held integer; 0 for any other kind of value.
    qint64 integer() const;
    // The held fact type; `fact` for any other kind of value.
    InterestingFactType factType() const;

    // The value as a form shows it: the text, the integer in decimal, the fact type's name, or
    // the empty text for null.
    QString toText() const;

    bool operator==(const FormValue &other) const = default;

private:
    // Texts of more UTF-8 bytes than this are held as UTF-8.
    static constexpr qsizetype kLongText = 64;

    std::variant<std::monostate, QString, QByteArray, qint64, InterestingFactType> m_value;
};

} // namespace velko
