#pragma once

#include "app/form/labelledfield.h"
#include "core/form/validator.h"

#include <QPointer>
#include <QWidget>

namespace velko {

class AssetPreview;
class FilePicker;
class FormModel;

// The kind of asset a picker field chooses.
enum class AssetType { Image, Audio };

// A form field whose value is a stored asset path (or nothing), chosen through a FilePicker,
// with an AssetPreview of the chosen file beside it.
// It is validated at once: its error shows from the start. A file of another kind leaves the
// value as it was and tells the author at the bottom of the window; one of its kind dropped on
// the field counts as chosen, and one outside the project folder is offered to be copied in.
class FormBuilderImagePickerField : public QWidget, public LabelledField
{
    Q_OBJECT

public:
    FormBuilderImagePickerField(FormModel *form, const QString &name, AssetType type,
        Validator validator = nullptr, QWidget *parent = nullptr);
    ~FormBuilderImagePickerField() override;

    QString name() const { return m_name; }
    AssetType type() const { return m_type; }
    FilePicker *picker() const { return m_picker; }
    AssetPreview *preview() const { return m_preview; }
    void setFieldLabel(const QString &label) override;

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void showValue();
    void showPreview();
    void showError();

    QPointer<FormModel> m_form;
    QString m_name;
    AssetType m_type;
    FilePicker *m_picker;
    AssetPreview *m_preview;
};

} // namespace velko
