#pragma once

#include <QtGlobal>

// How editors read their stored lists.
namespace velko::listloading {

// Stored lists larger than this many bytes (half a megabyte) are read off the UI thread:
// parsing takes about 25 ms a megabyte, so smaller ones are read at once, without a loading step.
qint64 backgroundBytes();
// For tests of the loading step: 0 reads every list in the background; a negative value puts
// the default back.
void setBackgroundBytes(qint64 bytes);

} // namespace velko::listloading
