#pragma once

#include "app/widgets/localizedtext.h"
#include "core/form/validator.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QTextEdit;

namespace velko {

class FormModel;

// A labelled text field bound to one field of a FormModel: the label above (secondary while the
// field has focus), the text box with an optional leading icon and the hint as placeholder, and
// the field's error under it in the error colour. Typing sets the field's value (a QString, or
// a null value when the box is empty).
class FormTextField : public QWidget
{
    Q_OBJECT

public:
    struct Options
    {
        LocalizedText label = {};
        LocalizedText hint = {};
        // A Material icon name ("key", "bank"), drawn in onPrimary at the start of the box.
        QString icon = {};
        Validator validator = {};
        bool validatedAtOnce = false;
        // Characters hidden as in a password box.
        bool password = false;
        // A box of any number of lines that grows with its text.
        bool multiline = false;
    };

    FormTextField(FormModel *form, const QString &name, Options options, QWidget *parent = nullptr);
    ~FormTextField() override;

    QString name() const { return m_name; }
    QString text() const;
    // The error shown under the box; empty when none.
    QString error() const;

    QLabel *label() const { return m_label; }
    QLabel *errorLabel() const { return m_error; }
    // The one-line box, or nothing for a multi-line field.
    QLineEdit *lineEdit() const { return m_line; }
    // The multi-line box, or nothing for a one-line field.
    QTextEdit *textEdit() const { return m_text; }
    QWidget *editor() const;

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void retranslate();
    void showValue();
    void showError();
    void edited(const QString &text);
    void fitTextHeight();

    QPointer<FormModel> m_form;
    QString m_name;
    Options m_options;
    QLabel *m_label;
    QLineEdit *m_line = nullptr;
    QTextEdit *m_text = nullptr;
    QLabel *m_error;
    bool m_showing = false;
};

} // namespace velko
