#include "modulesdivider.h"

#include "theme/theme.h"

#include <QVBoxLayout>

namespace velko {

ModulesDivider::ModulesDivider(double k, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("modulesDivider"));
    auto *line = new QWidget;
    line->setFixedHeight(qMax(1, qRound(2 * k)));
    line->setStyleSheet(QStringLiteral("background: %1;").arg(Theme::onPrimary.name()));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(qRound(10 * k), qRound(12 * k), qRound(10 * k), qRound(12 * k));
    layout->addWidget(line);
}

} // namespace velko
