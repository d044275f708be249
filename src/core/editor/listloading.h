#pragma once

#include <QtGlobal>

// How editors read their stored lists.
namespace velko::listloading {

// Stored lists larger than this many bytes (128 KiB) are read off the UI thread: reading a list
// into its records takes up to 50 ms a megabyte (the excursions of a museum in 22 languages), so
// smaller ones, read at once without a loading step, hold the window for a few milliseconds at
// most. Half a megabyte, the bound before, held it for 15 ms and more when an editor opened.
qint64 backgroundBytes();
// For tests of the loading step: 0 reads every list in the background; a negative value puts
// the default back.
void setBackgroundBytes(qint64 bytes);

} // namespace velko::listloading
