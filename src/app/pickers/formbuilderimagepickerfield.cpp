#include "formbuilderimagepickerfield.h"

#include "app/theme/assets.h"
#include "app/widgets/briefmessage.h"
#include "filepicker.h"
#include "core/form/formmodel.h"
#include "app/theme/theme.h"
#include "core/utils/assetfiletypes.h"

#include <QEvent>
#include <QVBoxLayout>

namespace velko {

FormBuilderImagePickerField::FormBuilderImagePickerField(
    FormModel *form, const QString &name, AssetType type, Validator validator, QWidget *parent)
    : QWidget(parent)
    , m_form(form)
    , m_name(name)
    , m_type(type)
{
    setObjectName(QStringLiteral("imagePickerField_") + name);
    const bool image = type == AssetType::Image;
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
            const S s;
            BriefMessage::show(this, image ? s.failedToGetImage() : s.failedToGetAudio());
        });
    m_picker->setAccepts(image ? &isPictureFile : &isAudioFile);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_picker);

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
    m_picker->setPath(value.isNull() ? QString() : value.toString());
}

void FormBuilderImagePickerField::showError()
{
    if (m_form)
        m_picker->setError(m_form->error(m_name).value_or(QString()));
}

void FormBuilderImagePickerField::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && m_form)
        m_form->refreshError(m_name);
    QWidget::changeEvent(event);
}

} // namespace velko
