#pragma once

#include "core/form/validator.h"

#include <QPointer>
#include <QWidget>

namespace velko {

class FilePicker;
class FormModel;

// The kind of asset a picker field chooses.
enum class AssetType { Image, Audio };

// A form field whose value is a stored asset path (or nothing), chosen through a FilePicker.
// It is validated at once: its error shows from the start. A file outside the project folder
// leaves the value as it was and tells the author at the bottom of the window.
class FormBuilderImagePickerField : public QWidget
{
    Q_OBJECT

public:
    FormBuilderImagePickerField(FormModel *form, const QString &name, AssetType type,
        Validator validator = nullptr, QWidget *parent = nullptr);
    ~FormBuilderImagePickerField() override;

    QString name() const { return m_name; }
    AssetType type() const { return m_type; }
    FilePicker *picker() const { return m_picker; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void showValue();
    void showError();

    QPointer<FormModel> m_form;
    QString m_name;
    AssetType m_type;
    FilePicker *m_picker;
};

} // namespace velko
