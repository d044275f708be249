/*
 * Decides whether a form value holds its text as a QString or as UTF-8, and reads values back.
 * Texts of more than kLongText UTF-8 bytes are held as UTF-8, and each accessor returns a neutral
 * value when a different kind is held.
 */
#include "formvalue.h"

namespace velko {

FormValue::FormValue(const QString &text)
{
    // A UTF-16 unit is one to three UTF-8 bytes.
    if (text.size() * 3 <= kLongText) {
        m_value = text;
        return;
    }
    // Only texts over 21 units can pass 64 bytes, so only they are measured; a 30-unit ASCII text
    // is 30 bytes and stays a QString, which keeps the choice a function of the text alone.
    QByteArray utf8 = text.toUtf8();
    if (utf8.size() > kLongText)
        m_value = std::move(utf8);
    else
        m_value = text;
}

FormValue FormValue::fromUtf8(QByteArray text)
{
    FormValue value;
    // This is the same threshold as the QString constructor, so a text read from UTF-8 equals the
    // same text made from a QString.
    if (text.size() > kLongText)
        value.m_value = std::move(text);
    else
        value.m_value = QString::fromUtf8(text);
    return value;
}

bool FormValue::isNonEmpty() const
{
    if (const auto *text = std::get_if<QString>(&m_value))
        return !text->isEmpty();
    // A long text is never empty.
    return !isNull();
}

QString FormValue::text() const
{
    if (const auto *text = std::get_if<QString>(&m_value))
        return *text;
    if (const auto *text = std::get_if<QByteArray>(&m_value))
        return QString::fromUtf8(*text);
    return {};
}

QByteArrayView FormValue::utf8() const
{
    if (const auto *text = std::get_if<QByteArray>(&m_value))
        return *text;
    return {};
}

qint64 FormValue::integer() const
{
    if (const auto *number = std::get_if<qint64>(&m_value))
        return *number;
    return 0;
}

InterestingFactType FormValue::factType() const
{
    if (const auto *type = std::get_if<InterestingFactType>(&m_value))
        return *type;
    return InterestingFactType::fact;
}

QString FormValue::toText() const
{
    if (isText())
        return text();
    if (const auto *number = std::get_if<qint64>(&m_value))
        return QString::number(*number);
    if (const auto *type = std::get_if<InterestingFactType>(&m_value))
        return interestingFactTypeName(*type);
    return {};
}

} // namespace velko
