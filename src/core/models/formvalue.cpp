#include "formvalue.h"

namespace velko {

FormValue FormValue::fromUtf8(QByteArray text)
{
    FormValue value;
    value.m_value = std::move(text);
    return value;
}

QString FormValue::text() const
{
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
    if (const auto *text = std::get_if<QByteArray>(&m_value))
        return QString::fromUtf8(*text);
    if (const auto *number = std::get_if<qint64>(&m_value))
        return QString::number(*number);
    if (const auto *type = std::get_if<InterestingFactType>(&m_value))
        return interestingFactTypeName(*type);
    return {};
}

} // namespace velko
