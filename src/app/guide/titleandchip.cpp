/*
 * Builds the exhibit's header row: an optional number chip pinned to the bottom, a fixed 5·k gap,
 * then a column whose leading stretch pushes the right-aligned title and optional subtitle down to
 * the bottom. setTexts only changes the texts of the widgets built here and never adds or removes
 * any.
 */
#include "titleandchip.h"

#include "guidetext.h"
#include "numberchip.h"
#include "app/theme/theme.h"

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
    // Without a number no chip is made, but the 5·k gap after it is still added.
    if (model.number)
        row->addWidget(new NumberChip(*model.number, k), 0, Qt::AlignBottom);
    row->addSpacing(qRound(5 * k));
    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    column->addStretch(1);
    m_title = new GuideText(model.title, 24 * k, 400, Theme::onPrimary, Qt::AlignRight);
    m_title->setObjectName(QStringLiteral("exhibitTitle"));
    column->addWidget(m_title);
    // The subtitle widget exists only when the model given here has a subtitle.
    if (model.subtitle) {
        m_subtitle = new GuideText(*model.subtitle, 16 * k, 300, Theme::onPrimary, Qt::AlignRight);
        m_subtitle->setObjectName(QStringLiteral("exhibitSubtitle"));
        column->addWidget(m_subtitle);
    }
    row->addLayout(column, 1);
}

void TitleAndChip::setTexts(const MainModuleModel &model)
{
    m_title->setText(model.title);
    // Without a subtitle widget, a later model's subtitle is dropped. With one, a model lacking a
    // subtitle blanks it.
    if (m_subtitle)
        m_subtitle->setText(model.subtitle.value_or(QString()));
}

} // namespace velko
