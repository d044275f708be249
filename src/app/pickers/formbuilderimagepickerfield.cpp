/*
 * Binds one FormModel field to a FilePicker and an AssetPreview. Choosing a file writes the stored
 * path into the form as a FileChoice edit, and the form's watch callbacks push value and error
 * back into the picker. The preview needs the project folder from the surrounding AppContext to
 * build a full path, so it is redone both when the value changes and when the field is shown. The
 * field registers itself with the form when built and unregisters when destroyed; m_form is a
 * QPointer, so every use is skipped once the form is gone.
 */
#include "formbuilderimagepickerfield.h"

#include "assetpreview.h"
#include "app/root/appcontext.h"
#include "app/theme/assets.h"
#include "app/widgets/briefmessage.h"
#include "filepicker.h"
#include "pickerwidget.h"
#include "core/form/formmodel.h"
#include "app/theme/theme.h"
#include "core/settings/settingsbloc.h"
#include "core/utils/paths.h"

#include <QEvent>
#include <QHBoxLayout>

namespace velko {

FormBuilderImagePickerField::FormBuilderImagePickerField(
    FormModel *form, const QString &name, AssetType type, Validator validator, QWidget *parent)
    : QWidget(parent)
    , m_form(form)
    , m_name(name)
    , m_type(type)
    , m_preview(new AssetPreview(type))
{
    setObjectName(QStringLiteral("imagePickerField_") + name);
    const bool image = type == AssetType::Image;
    // The asset type decides the placeholder, the icon and, below, the media kind; the error
    // starts empty and is filled by showError.
    m_picker = new FilePicker(
        &S::change, image ? LocalizedText(&S::pathToImage) : LocalizedText(&S::pathToAudio),
        materialIcon(
            image ? QStringLiteral("image") : QStringLiteral("music-note"), Theme::onPrimary),
        {},
        [this](const QString &path) {
            if (m_form)
                m_form->setValue(m_name, path, FormModel::Edit::FileChoice);
        },
        [this, image](const QString &) {
            // The rejected path is not used; the form value stays unchanged and only the message
            // is shown.
            const S s;
            BriefMessage::show(this, image ? s.failedToGetImage() : s.failedToGetAudio());
        });
    // Sets the accept test, chooser filters and drops for that kind, so no setAccepts call is
    // needed here.
    m_picker->setMediaKind(image ? MediaCopy::Kind::Picture : MediaCopy::Kind::Audio);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_picker, 1);
    layout->addWidget(m_preview, 0, Qt::AlignTop);

    // The watches are attached before the field is registered, then value and error are shown once
    // directly so the first state appears without waiting for a change.
    form->watchField(
        this, m_name, [this] { showValue(); }, [this] { showError(); });
    form->registerField(name, std::move(validator), true);
    showValue();
    showError();
}

FormBuilderImagePickerField::~FormBuilderImagePickerField()
{
    if (m_form)
        m_form->unregisterField(m_name);
}

void FormBuilderImagePickerField::showValue()
{
    if (!m_form)
        return;
    const QVariant value = m_form->value(m_name);
    // A null value shows as an empty path, which puts the placeholder on the line.
    m_picker->setPath(value.isNull() ? QString() : value.toString());
    showPreview();
}

void FormBuilderImagePickerField::showPreview()
{
    // A form may be built before it is placed in the window, where the project folder is known.
    AppContext *context = AppContext::find(this);
    const std::optional<QString> folder
        = context ? context->settingsBloc().state().assetsDirectory() : std::nullopt;
    const QString stored = m_picker->path();
    // Without a known folder or with no stored path the preview gets an empty file; otherwise the
    // stored path is joined to the folder by fullAssetPath.
    m_preview->setFile(folder && !stored.isEmpty() ? fullAssetPath(*folder, stored) : QString());
}

void FormBuilderImagePickerField::setFieldLabel(const QString &label)
{
    m_picker->pickerWidget()->setFieldLabel(label);
}

// The field may have been built before its window gave it a project folder, so showing it is the
// first moment the preview can be correct.
void FormBuilderImagePickerField::showEvent(QShowEvent *event)
{
    showPreview();
    QWidget::showEvent(event);
}

void FormBuilderImagePickerField::showError()
{
    // No error becomes an empty string, which hides the picker's error label.
    if (m_form)
        m_picker->setError(m_form->error(m_name).value_or(QString()));
}

void FormBuilderImagePickerField::changeEvent(QEvent *event)
{
    // Asks the form to remake the message, so a shown error follows the new interface language.
    if (event->type() == QEvent::LanguageChange && m_form)
        m_form->refreshError(m_name);
    QWidget::changeEvent(event);
}

} // namespace velko
