/*
 * Keeps one Field record per name, created from the initial values the first time a name is
 * registered or set, and never removed afterwards. That is why values() only grows. registerField
 * and unregisterField count the views of a field, while setValue and restoreValues change its
 * value. Every change ends in revalidate, which emits errorChanged only when the shown error
 * really differs.
 */
#include "formmodel.h"

namespace velko {

// Only an empty QString becomes null. A string of spaces, or a value of any other type, is kept as
// it is, so "" and an unset field compare equal once stored.
QVariant normalizedFormValue(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString && value.toString().isEmpty())
        return {};
    return value;
}

FormModel::FormModel(QVariantMap initialValues, QObject *parent)
    : QObject(parent)
    , m_initialValues(std::move(initialValues))
{ }

void FormModel::registerField(const QString &name, Validator validator, bool validatedAtOnce)
{
    // The first registration creates the record from the initial value. A later one keeps the
    // stored value, so a field shown again resumes where it was left.
    auto it = m_fields.find(name);
    if (it == m_fields.end()) {
        Field field;
        field.value = m_initialValues.value(name);
        it = m_fields.insert(name, field);
    }
    Field &field = *it;
    ++field.views;
    field.validator = std::move(validator);
    field.validatedAtOnce = validatedAtOnce;
    // This line can only turn showsError on. Registering again without validatedAtOnce keeps an
    // error that is already shown.
    field.showsError = field.showsError || validatedAtOnce;
    revalidate(name, field);
}

void FormModel::unregisterField(const QString &name)
{
    auto it = m_fields.find(name);
    // An unknown name, or one call too many, does nothing, so views never drops below zero.
    if (it == m_fields.end() || it->views == 0)
        return;
    if (--it->views > 0)
        return;
    // The next view of this field starts afresh; only the value is kept.
    it->validator = nullptr;
    it->validatedAtOnce = false;
    it->showsError = false;
    // With no views left, revalidate clears the error. If an error was shown, errorChanged is
    // emitted with an empty text.
    revalidate(name, *it);
}

bool FormModel::isShown(const QString &name) const
{
    const auto it = m_fields.constFind(name);
    return it != m_fields.cend() && it->views > 0;
}

QStringList FormModel::shownFields() const
{
    QStringList names;
    for (auto it = m_fields.cbegin(); it != m_fields.cend(); ++it) {
        if (it->views > 0)
            names.append(it.key());
    }
    names.sort();
    return names;
}

QVariant FormModel::value(const QString &name) const
{
    const auto it = m_fields.constFind(name);
    return it != m_fields.cend() ? it->value : m_initialValues.value(name);
}

void FormModel::setValue(const QString &name, const QVariant &value, Edit edit)
{
    auto it = m_fields.find(name);
    if (it == m_fields.end()) {
        Field field;
        field.value = m_initialValues.value(name);
        it = m_fields.insert(name, field);
    }
    Field &field = *it;
    const QVariant next = normalizedFormValue(value);
    // The type ids are compared as well, so a value that QVariant's == calls equal but that has
    // another type still counts as a change and is emitted.
    const bool changed = next != field.value || next.typeId() != field.value.typeId();
    field.value = next;
    // A value set while the field has no view is stored without marking the field edited. Its
    // error then stays hidden when a view registers later, unless that view validates at once.
    if (field.views > 0)
        field.showsError = true;
    // The order is valueChanged, then revalidate (which may emit errorChanged), then edited.
    // Listeners of edited therefore already see the new error.
    if (changed)
        emit valueChanged(name, next);
    revalidate(name, field);
    if (changed)
        emit edited(name, edit);
}

void FormModel::restoreValues(const QVariantMap &values)
{
    // The names are the union of every known value and the restored ones. A name missing from
    // values gets a null from values.value, so it is emptied.
    QStringList names = allValues().keys();
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (!names.contains(it.key()))
            names.append(it.key());
    }
    for (const QString &name : std::as_const(names)) {
        const QVariant next = normalizedFormValue(values.value(name));
        auto it = m_fields.find(name);
        if (it == m_fields.end()) {
            // A field never touched whose restored value equals its initial value is skipped. No
            // record is created for it, so values() does not grow.
            if (next == m_initialValues.value(name)
                && next.typeId() == m_initialValues.value(name).typeId())
                continue;
            Field field;
            field.value = m_initialValues.value(name);
            it = m_fields.insert(name, field);
        }
        Field &field = *it;
        if (next == field.value && next.typeId() == field.value.typeId())
            continue;
        field.value = next;
        // Restoring neither emits edited nor touches showsError, so an error that was hidden stays
        // hidden.
        emit valueChanged(name, next);
        revalidate(name, field);
    }
}

std::optional<QString> FormModel::error(const QString &name) const
{
    const auto it = m_fields.constFind(name);
    return it != m_fields.cend() ? it->error : std::nullopt;
}

bool FormModel::validate()
{
    bool valid = true;
    for (auto it = m_fields.begin(); it != m_fields.end(); ++it) {
        // Fields without a view are skipped: their errors neither fail the result nor become
        // shown.
        if (it->views == 0)
            continue;
        it->showsError = true;
        revalidate(it.key(), *it);
        if (it->error)
            valid = false;
    }
    return valid;
}

void FormModel::refreshError(const QString &name)
{
    const auto it = m_fields.find(name);
    if (it != m_fields.end())
        revalidate(name, *it);
}

QVariantMap FormModel::values() const
{
    QVariantMap values;
    for (auto it = m_fields.cbegin(); it != m_fields.cend(); ++it)
        values.insert(it.key(), it->value);
    return values;
}

QVariantMap FormModel::allValues() const
{
    QVariantMap values = m_initialValues;
    for (auto it = m_fields.cbegin(); it != m_fields.cend(); ++it)
        values.insert(it.key(), it->value);
    return values;
}

void FormModel::revalidate(const QString &name, Field &field)
{
    std::optional<QString> next;
    // The validator runs only for a shown field whose error is due. Otherwise next stays empty,
    // and any error held before is cleared.
    if (field.views > 0 && field.showsError && field.validator)
        next = field.validator(field.value);
    if (next == field.error)
        return;
    field.error = std::move(next);
    emit errorChanged(name, field.error.value_or(QString()));
}

void FormModel::watchField(QObject *context, const QString &name, std::function<void()> onValue,
    std::function<void()> onError)
{
    // Each connection filters by name, so a watcher hears only its own field. Qt drops both
    // connections when context is destroyed. The callbacks get no value; they read the model
    // again.
    connect(this, &FormModel::valueChanged, context, [name, onValue](const QString &changed) {
        if (changed == name)
            onValue();
    });
    connect(this, &FormModel::errorChanged, context, [name, onError](const QString &changed) {
        if (changed == name)
            onError();
    });
}

} // namespace velko
