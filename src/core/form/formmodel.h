#pragma once

#include "validator.h"

#include <QHash>
#include <QObject>
#include <QVariantMap>

#include <functional>

namespace velko {

// The state of one form: values by field name, the validators of the fields now shown, and which
// errors are shown. Field views register while they exist; the value of a field outlives its
// view, so switching the content language or removing one loses nothing typed.
//
// A field shown for the first time takes its initial value (the document's form values); a field
// shown again takes the value it had when it was last shown. values() holds every field that has
// been shown since the form was made, and only those.
class FormModel : public QObject
{
    Q_OBJECT

public:
    // How the author gave a value: typed (key by key, so the keystrokes in one field make one
    // step to undo), or chosen whole from a list or as a file.
    enum class Edit { Typing, Choice, FileChoice };

    explicit FormModel(QVariantMap initialValues = {}, QObject *parent = nullptr);

    // A view of the field appears. A field "validated at once" shows its error from now on;
    // any other shows it after it is edited or after validate(). Registering a field that is
    // already shown replaces its validator (and keeps its shown views counted).
    void registerField(
        const QString &name, Validator validator = nullptr, bool validatedAtOnce = false);
    // A view of the field goes away. The value stays; when the last view goes, the field no
    // longer counts as shown and forgets that it was edited.
    void unregisterField(const QString &name);
    bool isShown(const QString &name) const;
    QStringList shownFields() const;

    // The field's value: kept when it has been shown, else its initial value.
    QVariant value(const QString &name) const;
    // A new value from the author (or from a picker). The field counts as edited, so its error
    // shows from now on. Empty text is stored as a null value.
    void setValue(const QString &name, const QVariant &value, Edit edit = Edit::Typing);
    // Undo or redo: every field takes its value in values (a field missing there becomes empty),
    // shown or not; whether an error shows stays as it is. Emits valueChanged for each field
    // that changes, and no edited.
    void restoreValues(const QVariantMap &values);

    // The error the field shows now; nothing when it is valid or its error is not yet shown.
    std::optional<QString> error(const QString &name) const;
    // Runs the validators of all shown fields and shows every error. True when all pass.
    bool validate();
    // Runs the field's validator again without changing whether its error shows: the views ask
    // for it when the interface language changes, as the messages are read when validating.
    void refreshError(const QString &name);

    // Calls onValue / onError whenever the named field's value / shown error changes, for as
    // long as the context lives. Field views use it to follow their field.
    void watchField(QObject *context, const QString &name, std::function<void()> onValue,
        std::function<void()> onError);

    // Every value of a field shown since the form was made, valid or not.
    QVariantMap values() const;
    // The whole document as the form now has it: its initial values with values() over them.
    QVariantMap allValues() const;
    const QVariantMap &initialValues() const { return m_initialValues; }

signals:
    void valueChanged(const QString &name, const QVariant &value);
    // The author changed the field's value (setValue), after valueChanged.
    void edited(const QString &name, velko::FormModel::Edit edit);
    // The shown error of the field changed; an empty text means none.
    void errorChanged(const QString &name, const QString &error);

private:
    struct Field
    {
        QVariant value;
        Validator validator;
        int views = 0;
        bool validatedAtOnce = false;
        bool showsError = false;
        std::optional<QString> error;
    };

    void revalidate(const QString &name, Field &field);

    QVariantMap m_initialValues;
    QHash<QString, Field> m_fields;
};

// The stored form of a value: an empty text means the field is not filled in.
QVariant normalizedFormValue(const QVariant &value);

} // namespace velko
