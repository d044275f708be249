#pragma once

#include "core/exporter/publicationrun.h"

#include <QLocale>
#include <QString>

namespace velko {

class S;

// The progress line of the uploads, "Sent 3 of 7 files (1.2 MiB of 4.5 MiB)", in the
// catalogue's language and the locale's number format. The two sizes read alike only when every
// byte has gone: a small remainder is shown with as many decimals as it takes to tell.
QString transferText(const TransferProgress &transfer, const S &s, const QLocale &locale);

} // namespace velko
