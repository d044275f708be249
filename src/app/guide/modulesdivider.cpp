#include "modulesdivider.h"

#include "app/theme/theme.h"

#include <QPainter>

namespace velko {

ModulesDivider::ModulesDivider(double k, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("modulesDivider"));
    // The line is drawn in the margins' middle: a page has a dozen dividers, and a line widget
    // of its own with a style sheet each cost more to build than the rest of a divider.
    const int margin = qRound(12 * k);
    setContentsMargins(qRound(10 * k), margin, qRound(10 * k), margin);
    setFixedHeight(qMax(1, qRound(2 * k)) + 2 * margin);
}

void ModulesDivider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(contentsRect(), Theme::onPrimary);
}

} // namespace velko
