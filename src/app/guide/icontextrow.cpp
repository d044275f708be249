/*
 * Shows a right-aligned row holding an icon and then a single-line label, both in the on-primary
 * colour, with sizes scaled by k.
 */
#include "icontextrow.h"

#include "guideicon.h"
#include "guidelabel.h"
#include "app/theme/theme.h"

#include <QHBoxLayout>

namespace velko {

IconTextRow::IconTextRow(const QString &icon, const QString &text, double k, QWidget *parent)
    : QWidget(parent)
    , m_label(
          new GuideLabel(text, 16 * k, 400, Theme::onPrimary, Qt::AlignRight | Qt::AlignVCenter))
{
    // This overrides GuideLabel's word wrap so the text stays on one line.
    m_label->setWordWrap(false);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(qRound(5 * k));
    // The stretch pushes the icon and label to the right edge.
    row->addStretch(1);
    row->addWidget(new GuideIcon(icon, qRound(30 * k), Theme::onPrimary));
    row->addWidget(m_label);
}

QString IconTextRow::text() const
{
    // Plain text, because a right-aligned GuideLabel is not given HTML.
    return m_label->text();
}

} // namespace velko
