/*
 * Builds the editing area of one exhibit for one content language: a scroll area whose column
 * holds a localized section per field, then a larger divider, the module list given by the caller,
 * a gap and a stretch. Each field is bound to the shared form model by a field name. Alias, photo
 * and number use fixed names, while audio, title, sub-title and description use names made for the
 * language, so one form model can hold every language's values while this widget shows one of
 * them. Only the title gets a validator. Screen scaling sets the margins, the gap's height and the
 * divider's font.
 */
#include "exhibitform.h"

#include "additionalmoduleslist.h"
#include "app/widgets/dividerwithtext.h"
#include "app/form/fieldsspacer.h"
#include "app/pickers/formbuilderimagepickerfield.h"
#include "app/form/localizedsection.h"
#include "app/scaling/velkoscreenutil.h"
#include "app/form/formtextfield.h"
#include "core/models/fieldnames.h"
#include "core/models/localizednames.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace velko {

using namespace fieldnames;

namespace {

// The "Additional modules" divider, in larger type, following the interface language.
class ModulesDivider : public DividerWithText
{
public:
    // Its text comes from S(), the interface language, which changeEvent follows.
    ModulesDivider()
        : DividerWithText(S().additionalModules())
    {
        setObjectName(QStringLiteral("additionalModulesDivider"));
        VelkoScreenUtil::bind(this, [this](const ScreenUtilData &data) {
            QFont font = label()->font();
            // The scaled 30, never under 14 pixels.
            font.setPixelSize(qMax(14, qRound(data.setRadius(30))));
            label()->setFont(font);
        });
    }

protected:
    void changeEvent(QEvent *event) override
    {
        // Takes the new interface language's string.
        if (event->type() == QEvent::LanguageChange)
            setText(S().additionalModules());
        DividerWithText::changeEvent(event);
    }
};

} // namespace

ExhibitForm::ExhibitForm(FormModel *form, const QString &language,
    const FieldValidators &validators, AdditionalModulesList *modules, QWidget *parent)
    : QScrollArea(parent)
    , m_language(language)
    , m_modules(modules)
{
    setObjectName(QStringLiteral("exhibitForm"));
    // The content follows the area's width, so the fields stretch with it and only the height
    // scrolls.
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    // The fields inside take the focus; the area scrolls to them.
    setFocusPolicy(Qt::NoFocus);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->addWidget(new LocalizedSection(&S::alias,
        new FormTextField(
            form, kExhibitAlias, {.label = &S::alias, .icon = QStringLiteral("account")})));
    // The photo's name is not localized: one photo serves every content language.
    column->addWidget(new LocalizedSection(
        &S::exhibitPhoto, new FormBuilderImagePickerField(form, kExhibitPhoto, AssetType::Image)));
    // The audio picker is made for the shown language, so it shows that language's track.
    column->addWidget(new LocalizedSection(&S::exhibitAudio,
        new FormBuilderImagePickerField(
            form, getExhibitAudioPathNameLocalized(language), AssetType::Audio)));
    // The localized title name is both the field it binds and the key its validator is looked up
    // under.
    const QString title = getExhibitTitleNameLocalized(language);
    column->addWidget(new LocalizedSection(&S::exhibitTitle,
        new FormTextField(form, title,
            {.label = &S::exhibitTitle,
                .hint = &S::enterExhibitTitle,
                .validator = toVariantValidator(validators.value(title)),
                .validatedAtOnce = true})));
    column->addWidget(new LocalizedSection(&S::exhibitNumber,
        new FormTextField(
            form, kExhibitNumber, {.label = &S::exhibitNumber, .hint = &S::enterExhibitNumber})));
    column->addWidget(new LocalizedSection(&S::exhibitSubtitle,
        new FormTextField(form, getExhibitSubtitleNameLocalized(language),
            {.label = &S::exhibitSubtitle, .hint = &S::enterExhibitSubtitle})));
    column->addWidget(new LocalizedSection(&S::exhibitDescription,
        new FormTextField(form, getExhibitDescriptionNameLocalized(language),
            {.label = &S::exhibitDescription,
                .hint = &S::enterExhibitDescription,
                .multiline = true})));
    column->addWidget(new ModulesDivider);
    column->addWidget(new SectionsSpacer);
    // Adding the list to the column makes it a child of the content, so it scrolls with the
    // fields; modulesList() still returns it.
    column->addWidget(m_modules);
    auto *gap = new QWidget;
    gap->setObjectName(QStringLiteral("floatingButtonGap"));
    // An empty widget with a scaled height of 75, at the end of the column below the modules.
    column->addWidget(gap);
    // While the content is shorter than the area, the room left goes below everything, so the
    // sections stay at the top.
    column->addStretch(1);
    setWidget(content);
    VelkoScreenUtil::bind(this, [column, gap](const ScreenUtilData &data) {
        const int margin = qRound(data.setRadius(20));
        column->setContentsMargins(margin, margin, margin, margin);
        gap->setFixedHeight(qRound(data.setRadius(75)));
    });
}

} // namespace velko
