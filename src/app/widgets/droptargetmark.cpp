#include "droptargetmark.h"

#include <QStyle>
#include <QVariant>
#include <QWidget>

namespace velko {

void DropTargetMark::set(QWidget *widget, bool marked)
{
    if (isSet(widget) == marked)
        return;
    widget->setProperty("dropTarget", marked);
    // The style sheet looks at the property only when the widget is polished again.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

bool DropTargetMark::isSet(const QWidget *widget)
{
    return widget->property("dropTarget").toBool();
}

} // namespace velko
