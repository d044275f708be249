/*
 * Converts between the QVariant values of the forms and the FormValue values of the documents, one
 * value or a whole map at a time. The two validator wrappers convert the value first and then call
 * the validator they hold, so a check written for one kind of value can be run on the other.
 */
#include "formconversion.h"

namespace velko {

QVariant toVariant(const FormValue &value)
{
    if (value.isNull())
        return {};
    if (value.isText())
        return value.text();
    if (value.isInteger())
        return value.integer();
    // A value that is not null, text or integer is passed on as its toText() form.
    return value.toText();
}

FormValue toFormValue(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    // Signed and unsigned integer types become an integer FormValue. Every other type, such as a
    // double or a bool, becomes text through toString: 1.5 becomes "1.5".
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return FormValue(value.toLongLong());
    default:
        return FormValue(value.toString());
    }
}

QVariantMap toVariantMap(const FormFields &fields)
{
    QVariantMap map;
    for (const auto &[key, value] : fields)
        map.insert(key, toVariant(value));
    return map;
}

FormFields toFormFields(const QVariantMap &values)
{
    FormFields fields;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        fields.insert(it.key(), toFormValue(it.value()));
    return fields;
}

FormValidator toFormValidator(Validator validator)
{
    return [validator](const FormValue &value) { return validator(toVariant(value)); };
}

Validator toVariantValidator(FormValidator validator)
{
    return [validator](const QVariant &value) { return validator(toFormValue(value)); };
}

} // namespace velko
