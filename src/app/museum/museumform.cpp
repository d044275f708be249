/*
 * Builds a scrolling column of four titled sections on a given FormModel: the museum ID and key
 * with an upload button, latitude and longitude in one row, the name field for the one language,
 * and the photo picker. Each field takes its validator by field name from the map it is given and
 * validates from the start. Margins and spacing follow the screen scale through VelkoScreenUtil.
 * The upload button's text is set anew when the language changes.
 */
#include "museumform.h"

#include "app/pickers/formbuilderimagepickerfield.h"
#include "app/form/localizedsection.h"
#include "app/scaling/velkoscreenutil.h"
#include "core/form/formmodel.h"
#include "app/form/formtextfield.h"
#include "core/models/fieldnames.h"
#include "core/models/localizednames.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace velko {

using namespace fieldnames;

MuseumForm::MuseumForm(FormModel *form, const QString &language, const FieldValidators &validators,
    std::function<void()> onUpload, QWidget *parent)
    : QScrollArea(parent)
    , m_language(language)
    , m_upload(new QPushButton(S().upload()))
{
    setObjectName(QStringLiteral("museumForm"));
    // The content widget is resized to the viewport, so the fields span its width and the area
    // scrolls only when the column is taller.
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    // The fields inside take the focus; the area scrolls to them.
    setFocusPolicy(Qt::NoFocus);
    // Captures validators by reference and is only called inside this constructor. A name missing
    // from the map gets a default-constructed validator through value().
    const auto validator
        = [&validators](const QString &name) { return toVariantValidator(validators.value(name)); };
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);

    // Publishing credentials.
    auto *credentials = new QWidget;
    auto *credentialsColumn = new QVBoxLayout(credentials);
    credentialsColumn->setContentsMargins(0, 0, 0, 0);
    credentialsColumn->addWidget(new FormTextField(form, kMuseumID,
        {.label = &S::museumID,
            .icon = QStringLiteral("bank"),
            .validator = validator(kMuseumID),
            .validatedAtOnce = true}));
    credentialsColumn->addWidget(new FormTextField(form, kMuseumKey,
        {.label = &S::museumKey,
            .icon = QStringLiteral("key"),
            .validator = validator(kMuseumKey),
            .validatedAtOnce = true,
            .password = true}));
    m_upload->setObjectName(QStringLiteral("uploadButton"));
    // onUpload is copied. An empty function makes the button do nothing.
    connect(m_upload, &QPushButton::clicked, this, [onUpload] {
        if (onUpload)
            onUpload();
    });
    credentialsColumn->addWidget(m_upload, 0, Qt::AlignHCenter);
    column->addWidget(new LocalizedSection(&S::excursionUpload, credentials));

    // Location: latitude and longitude side by side; each keeps its error under itself.
    auto *location = new QWidget;
    auto *row = new QHBoxLayout(location);
    row->setContentsMargins(0, 0, 0, 0);
    // Both fields take equal stretch. Top alignment keeps the other field in place when one grows
    // by an error line.
    row->addWidget(
        new FormTextField(form, kLatitude,
            {.label = &S::latitude, .validator = validator(kLatitude), .validatedAtOnce = true}),
        1, Qt::AlignTop);
    row->addWidget(new FormTextField(form, kLongtitude,
                       {.label = &S::longtitude,
                           .validator = validator(kLongtitude),
                           .validatedAtOnce = true}),
        1, Qt::AlignTop);
    column->addWidget(new LocalizedSection(&S::museumLocation, location));

    // The name's field key comes from the language, so each content language edits its own name
    // field.
    const QString name = getMuseumNameLocalized(language);
    column->addWidget(new LocalizedSection(&S::museumName,
        new FormTextField(form, name,
            {.label = &S::museumName,
                .hint = &S::enterMuseumName,
                .validator = validator(name),
                .validatedAtOnce = true})));

    column->addWidget(new LocalizedSection(&S::museumPhoto,
        new FormBuilderImagePickerField(
            form, kMuseumPhoto, AssetType::Image, validator(kMuseumPhoto))));
    column->addStretch(1);
    setWidget(content);
    // Margins and spacing both use the scaled value of 20 from the screen data, applied again on
    // each callback from bind.
    VelkoScreenUtil::bind(this, [column](const ScreenUtilData &data) {
        const int margin = qRound(data.setRadius(20));
        column->setContentsMargins(margin, margin, margin, margin);
        column->setSpacing(qRound(data.setRadius(20)));
    });
}

void MuseumForm::changeEvent(QEvent *event)
{
    // The button's text is set only at creation, so a language change sets it again before the
    // base class handles the event.
    if (event->type() == QEvent::LanguageChange)
        m_upload->setText(S().upload());
    QScrollArea::changeEvent(event);
}

} // namespace velko
