/*
 * Lays out the excursion's editing form inside a scroll area. Each field is a FormTextField or
 * image picker bound to the shared FormModel by field name and wrapped in a labelled section; the
 * steps divider, the note and the steps list follow. Validators are looked up by the same field
 * names, and only the title's name depends on the content language. Sizes that scale with the
 * screen are set in a VelkoScreenUtil callback, and the texts the form owns are set again on each
 * language change.
 */
#include "excursionform.h"

#include "app/theme/assets.h"
#include "app/widgets/dividerwithtext.h"
#include "app/form/fieldsspacer.h"
#include "app/pickers/formbuilderimagepickerfield.h"
#include "app/form/localizedsection.h"
#include "app/form/microcopy.h"
#include "app/scaling/velkoscreenutil.h"
#include "excursionstepslist.h"
#include "app/form/formtextfield.h"
#include "core/models/fieldnames.h"
#include "core/models/localizednames.h"
#include "app/theme/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace velko {

using namespace fieldnames;

ExcursionForm::ExcursionForm(FormModel *form, const QString &language,
    const FieldValidators &validators, std::function<void(int, int)> onReorder,
    std::function<void(int)> onDelete, QWidget *parent)
    : QScrollArea(parent)
    , m_language(language)
    , m_stepsDivider(new DividerWithText)
    , m_note(new MicroCopy)
    , m_steps(new ExcursionStepsList(std::move(onReorder), std::move(onDelete)))
{
    setObjectName(QStringLiteral("excursionForm"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    // The fields inside take the focus; the area scrolls to them.
    setFocusPolicy(Qt::NoFocus);
    // The lambda captures validators by reference and is used only inside this constructor, while
    // the reference is still valid.
    const auto validator
        = [&validators](const QString &name) { return toVariantValidator(validators.value(name)); };
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);

    column->addWidget(new LocalizedSection(&S::alias,
        new FormTextField(
            form, kExcursionAlias, {.label = &S::alias, .icon = QStringLiteral("account")})));
    // The title's field name is derived from the language, so each language edits its own title.
    // Alias, duration, photo and ages keep fixed names and are the same field in every language.
    const QString title = getExcursionName(language);
    column->addWidget(new LocalizedSection(&S::excursionName,
        new FormTextField(form, title,
            {.label = &S::excursionName,
                .icon = QStringLiteral("format-title"),
                .validator = validator(title),
                .validatedAtOnce = true})));
    column->addWidget(new LocalizedSection(&S::excursionDurationName,
        new FormTextField(form, kExcursionDuration,
            {.label = &S::excursionDurationName,
                .icon = QStringLiteral("timer-outline"),
                .validator = validator(kExcursionDuration),
                .validatedAtOnce = true})));
    column->addWidget(new LocalizedSection(&S::excursionPhoto,
        new FormBuilderImagePickerField(
            form, kExcursionPhoto, AssetType::Image, validator(kExcursionPhoto))));

    // Kid-friendly: the child icon and both ages side by side, each keeping its error below it.
    auto *ages = new QWidget;
    auto *row = new QHBoxLayout(ages);
    // No margins, so the row lines up with the other fields of the column.
    row->setContentsMargins(0, 0, 0, 0);
    auto *child = new QLabel;
    child->setObjectName(QStringLiteral("childIcon"));
    // The icon is centred vertically, while the age fields are aligned to the top, so an error
    // shown under one field does not shift the other.
    row->addWidget(child, 0, Qt::AlignVCenter);
    // A stretch of 1 on both age fields splits the row's remaining width equally between them.
    row->addWidget(new FormTextField(form, kExcursionChildFriendlyMin,
                       {.label = &S::childMinimumAge,
                           .validator = validator(kExcursionChildFriendlyMin),
                           .validatedAtOnce = true}),
        1, Qt::AlignTop);
    row->addWidget(new FormTextField(form, kExcursionChildFriendlyMax,
                       {.label = &S::childMaximumAge,
                           .validator = validator(kExcursionChildFriendlyMax),
                           .validatedAtOnce = true}),
        1, Qt::AlignTop);
    column->addWidget(new LocalizedSection(&S::excursionChildFriendly, ages));

    m_stepsDivider->setObjectName(QStringLiteral("excursionStepsDivider"));
    column->addWidget(m_stepsDivider);
    column->addWidget(new FieldsSpacer);
    m_note->setObjectName(QStringLiteral("excursionStepsNote"));
    column->addWidget(m_note);
    column->addWidget(new FieldsSpacer);
    column->addWidget(m_steps);
    // Room below the last step, so the floating button never covers it.
    auto *gap = new QWidget;
    column->addWidget(gap);
    // The stretch takes any extra height, so the fields stay at the top when the content is
    // shorter than the area.
    column->addStretch(1);
    setWidget(content);
    // Scales margins, icon, gap and divider font from the screen data, with lower bounds on two of
    // them. If setRadius(36) yields 18, the child icon is still 20 pixels; if setRadius(30) yields
    // 12, the divider text is still 14 pixels.
    VelkoScreenUtil::bind(this, [this, column, child, gap](const ScreenUtilData &data) {
        const int margin = qRound(data.setRadius(20));
        column->setContentsMargins(margin, margin, margin, margin);
        const int icon = qMax(20, qRound(data.setRadius(36)));
        child->setPixmap(
            materialIcon(QStringLiteral("human-child"), Theme::onPrimary).pixmap(icon, icon));
        gap->setFixedHeight(qRound(data.setRadius(75)));
        // Only the pixel size of the divider label's font changes; its other font settings stay as
        // they are.
        QFont font = m_stepsDivider->label()->font();
        font.setPixelSize(qMax(14, qRound(data.setRadius(30))));
        m_stepsDivider->label()->setFont(font);
    });
    // The divider and note texts are set once here, and again by changeEvent on each language
    // change.
    retranslate();
}

void ExcursionForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QScrollArea::changeEvent(event);
}

void ExcursionForm::retranslate()
{
    const S s;
    m_stepsDivider->setText(s.excursionSteps());
    m_note->setText(s.localizationDoesnotAffectExcursionSteps());
}

} // namespace velko
