/*
 * Shows the page that follows a successful export: a centered title over a done icon, with margins
 * and spacing that follow the screen scale.
 */
#include "exportcompletepage.h"

#include "exportericon.h"
#include "exporterlabel.h"

#include "app/scaling/velkoscreenutil.h"
#include "core/l10n/s.h"
#include "app/theme/theme.h"

#include <QVBoxLayout>

namespace velko {

ExportCompletePage::ExportCompletePage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("exportCompletePage"));
    auto *column = new QVBoxLayout(this);
    column->addWidget(new ExporterLabel(
        S().excursionIsUploading(), 20, QStringLiteral("exportCompleteTitle"), Qt::AlignCenter));
    column->addWidget(
        new ExporterIcon(ExporterIcon::Kind::done, 30, Theme::secondary), 0, Qt::AlignHCenter);
    // Margins and spacing both take the scaled value of 20 and are set again on each scaling
    // change.
    VelkoScreenUtil::bind(this, [column](const ScreenUtilData &data) {
        const int padding = qRound(data.setRadius(20));
        column->setContentsMargins(padding, padding, padding, padding);
        column->setSpacing(padding);
    });
}

} // namespace velko
