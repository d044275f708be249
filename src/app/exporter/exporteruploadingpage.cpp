/*
 * Shows the current step of a publication, with a spinner, and once a transfer is known a progress
 * bar and a text of what has been sent. The dialog builds the page once and then calls setState
 * for each later uploading state, so the spinner keeps running between updates. The step text is
 * always set; the bar and transfer text appear only while the state carries a transfer.
 */
#include "exporteruploadingpage.h"

#include "exporterlabel.h"
#include "exporterspinner.h"

#include "app/scaling/velkoscreenutil.h"
#include "core/exporter/transfertext.h"
#include "core/l10n/s.h"
#include "app/theme/theme.h"

#include <QLocale>
#include <QProgressBar>
#include <QVBoxLayout>

namespace velko {

namespace {

// The bar counts in kibibytes so that files beyond 2 GiB fit its int range.
int kib(qint64 bytes)
{
    // Integer division rounds down: 1023 bytes give 0, and 3 GiB (3221225472 bytes) gives 3145728,
    // well inside int.
    return int(bytes / 1024);
}

} // namespace

ExporterUploadingPage::ExporterUploadingPage(
    const ExporterUploadingInProcess &state, QWidget *parent)
    : QWidget(parent)
    , m_detail(new ExporterLabel({}, 14, QStringLiteral("exporterProcessDetail"), Qt::AlignCenter))
    , m_bar(new QProgressBar)
    , m_transfer(new ExporterLabel({}, 12, QStringLiteral("exporterTransfer"), Qt::AlignCenter))
{
    setObjectName(QStringLiteral("exporterUploadingPage"));
    auto *column = new QVBoxLayout(this);
    column->addWidget(new ExporterLabel(
        S().excursionIsUploading(), 20, QStringLiteral("exporterUploadingTitle"), Qt::AlignCenter));
    auto *gapAbove = new QWidget;
    column->addWidget(gapAbove);
    column->addWidget(new ExporterSpinner, 0, Qt::AlignHCenter);
    auto *gapBelow = new QWidget;
    column->addWidget(gapBelow);
    column->addWidget(m_detail);
    m_bar->setObjectName(QStringLiteral("exporterProgressBar"));
    m_bar->setTextVisible(false);
    m_bar->setStyleSheet(
        QStringLiteral("QProgressBar::chunk { background: %1; }").arg(Theme::secondary.name()));
    column->addWidget(m_bar);
    column->addWidget(m_transfer);
    VelkoScreenUtil::bind(this, [column, gapAbove, gapBelow](const ScreenUtilData &data) {
        const int padding = qRound(data.setRadius(20));
        column->setContentsMargins(padding, padding, padding, padding);
        gapAbove->setFixedHeight(qRound(data.setRadius(40)));
        gapBelow->setFixedHeight(padding);
    });
    // The first state goes through the same path as every later one.
    setState(state);
}

void ExporterUploadingPage::setState(const ExporterUploadingInProcess &state)
{
    m_detail->setText(state.processDetail);
    m_bar->setVisible(state.transfer.has_value());
    m_transfer->setVisible(state.transfer.has_value());
    if (!state.transfer)
        return;
    const TransferProgress &transfer = *state.transfer;
    // A total under 1 KiB would give a 0 to 0 range, which QProgressBar draws as a busy indicator;
    // a maximum of at least 1 keeps it a plain bar.
    m_bar->setRange(0, qMax(1, kib(transfer.bytesTotal)));
    // With nothing to send the value stays 0 instead of a count against an empty total.
    m_bar->setValue(transfer.bytesTotal > 0 ? kib(transfer.bytesSent) : 0);
    m_transfer->setText(velko::transferText(transfer, S(), QLocale(S::currentLocale())));
}

QString ExporterUploadingPage::detailText() const
{
    return m_detail->text();
}

QString ExporterUploadingPage::transferText() const
{
    // isVisibleTo(this) reflects setState's hiding even when the page itself is not on screen;
    // with no transfer the result is empty.
    return m_transfer->isVisibleTo(this) ? m_transfer->text() : QString();
}

} // namespace velko
