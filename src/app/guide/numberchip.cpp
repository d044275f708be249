/*
 * Shows an exhibit number as one unwrapped, centred label with a rounded light background. The
 * label is 58·k to 100·k wide, has a 5·k margin on each side, and the chip's fixed size policy
 * keeps layouts from stretching it.
 */
#include "numberchip.h"

#include "guidelabel.h"
#include "app/theme/theme.h"

#include <QHBoxLayout>

namespace velko {

NumberChip::NumberChip(const QString &number, double k, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("numberChip"));
    auto *label = new GuideLabel(number, 24 * k, 600, Theme::primaryColor, Qt::AlignCenter);
    // Word wrap is off, so a long number stays on one line, limited by the 100·k maximum width.
    label->setWordWrap(false);
    label->setObjectName(QStringLiteral("numberChipText"));
    label->setMinimumWidth(qRound(58 * k));
    label->setMaximumWidth(qRound(100 * k));
    // The text takes the primary colour over an onBackground fill, with corners of radius 6·k,
    // which is 6 px at k = 1.
    label->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: %3px;")
                             .arg(Theme::primaryColor.name(), Theme::onBackground.name())
                             .arg(qRound(6 * k)));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(qRound(5 * k), 0, qRound(5 * k), 0);
    layout->addWidget(label);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

} // namespace velko
