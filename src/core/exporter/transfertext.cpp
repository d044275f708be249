#include "core/exporter/transfertext.h"

#include "core/l10n/s.h"

namespace velko {

namespace {

// Beyond this a double no longer tells sizes apart that differ by a byte.
constexpr int kMostDecimals = 12;

} // namespace

QString transferText(const TransferProgress &transfer, const S &s, const QLocale &locale)
{
    QString sent = locale.formattedDataSize(transfer.bytesSent);
    QString total = locale.formattedDataSize(transfer.bytesTotal);
    for (int decimals = 3;
         sent == total && transfer.bytesSent != transfer.bytesTotal && decimals <= kMostDecimals;
         ++decimals) {
        sent = locale.formattedDataSize(transfer.bytesSent, decimals);
        total = locale.formattedDataSize(transfer.bytesTotal, decimals);
    }
    return s.uploadProgress(
        QString::number(transfer.filesSent), QString::number(transfer.filesTotal), sent, total);
}

} // namespace velko
