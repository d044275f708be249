/*
 * Blank widgets of fixed height whose height follows the screen scale.
 */
#include "fieldsspacer.h"

#include "app/scaling/velkoscreenutil.h"

namespace velko {

FieldsSpacer::FieldsSpacer(QWidget *parent)
    : FieldsSpacer(20, parent)
{ }

FieldsSpacer::FieldsSpacer(double designHeight, QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(qRound(designHeight));
    VelkoScreenUtil::bind(this, [this, designHeight](const ScreenUtilData &data) {
        // The gap is rescaled through setRadius on each update and kept at least 1 pixel, so it
        // never disappears.
        setFixedHeight(qMax(1, qRound(data.setRadius(designHeight))));
    });
}

SectionsSpacer::SectionsSpacer(QWidget *parent)
    : FieldsSpacer(40, parent)
{ }

} // namespace velko
