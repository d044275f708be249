#include "titleandchip.h"

#include "guidetext.h"
#include "numberchip.h"
#include "theme/theme.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace velko {

TitleAndChip::TitleAndChip(const MainModuleModel &model, double k, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("titleAndChip"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(qRound(20 * k), qRound(2 * k), qRound(20 * k), qRound(2 * k));
    row->setSpacing(0);
    if (model.number)
        row->addWidget(new NumberChip(*model.number, k), 0, Qt::AlignBottom);
    row->addSpacing(qRound(5 * k));
    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    column->addStretch(1);
    auto *title = new GuideText(model.title, 24 * k, 400, Theme::onPrimary, Qt::AlignRight);
    title->setObjectName(QStringLiteral("exhibitTitle"));
    column->addWidget(title);
    if (model.subtitle) {
        auto *subtitle
            = new GuideText(*model.subtitle, 16 * k, 300, Theme::onPrimary, Qt::AlignRight);
        subtitle->setObjectName(QStringLiteral("exhibitSubtitle"));
        column->addWidget(subtitle);
    }
    row->addLayout(column, 1);
}

} // namespace velko
