/*
 * A word-wrapped, mouse-selectable label whose pixel size follows the screen scale from a size in
 * design units, never below 9 pixels.
 */
#include "exporterlabel.h"

#include "app/scaling/velkoscreenutil.h"

namespace velko {

ExporterLabel::ExporterLabel(const QString &text, int designSize, const QString &objectName,
    Qt::Alignment alignment, QWidget *parent)
    : QLabel(text, parent)
{
    setObjectName(objectName);
    setWordWrap(true);
    setAlignment(alignment);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    VelkoScreenUtil::bind(this, [this, designSize](const ScreenUtilData &data) {
        QFont font = this->font();
        font.setPixelSize(qMax(9, qRound(data.setRadius(designSize))));
        setFont(font);
    });
}

} // namespace velko
