/*
 * Builds a scrolling column of three localized sections for one route in one content language: the
 * alias, the directions text and the picture, each bound to the shared form model by a field name.
 * The directions text's field name comes from the language, so forms for different languages edit
 * different fields of the same model, while the alias and picture names are the same for every
 * language. The column's margins follow the nearest scaling scope.
 */
#include "routeform.h"

#include "app/pickers/formbuilderimagepickerfield.h"
#include "app/form/localizedsection.h"
#include "app/scaling/velkoscreenutil.h"
#include "app/form/formtextfield.h"
#include "core/models/fieldnames.h"
#include "core/models/localizednames.h"

#include <QVBoxLayout>

namespace velko {

using namespace fieldnames;

RouteForm::RouteForm(
    FormModel *form, const QString &language, const FieldValidators &validators, QWidget *parent)
    : QScrollArea(parent)
    , m_language(language)
{
    setObjectName(QStringLiteral("routeForm"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    // The fields inside take the focus; the area scrolls to them.
    setFocusPolicy(Qt::NoFocus);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->addWidget(new LocalizedSection(&S::alias,
        new FormTextField(
            form, kRouteAlias, {.label = &S::alias, .icon = QStringLiteral("account")})));
    // The text field's name depends on the language, and its validator is looked up under that
    // same name.
    const QString text = getRouteTextLocalized(language);
    column->addWidget(new LocalizedSection(&S::routeText,
        new FormTextField(form, text,
            {.label = &S::routeText,
                .hint = &S::enterRouteText,
                .validator = toVariantValidator(validators.value(text)),
                .validatedAtOnce = true,
                .multiline = true})));
    column->addWidget(new LocalizedSection(&S::enterRoutePhoto,
        new FormBuilderImagePickerField(form, kRoutePhoto, AssetType::Image,
            toVariantValidator(validators.value(kRoutePhoto)))));
    column->addStretch(1);
    setWidget(content);
    // The margin is 20 design pixels scaled by the scope's radius ratio, so at a ratio of 0.5 it
    // becomes 10.
    VelkoScreenUtil::bind(this, [column](const ScreenUtilData &data) {
        const int margin = qRound(data.setRadius(20));
        column->setContentsMargins(margin, margin, margin, margin);
    });
}

} // namespace velko
