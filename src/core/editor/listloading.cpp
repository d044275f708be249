/*
 * Keeps the background-read threshold in one process-wide atomic, so any thread may read or set
 * it. Relaxed ordering is used because no other data is published with it.
 */
#include "listloading.h"

#include <atomic>

namespace velko::listloading {

namespace {
constexpr qint64 kDefaultBackgroundBytes = 128 * 1024;
std::atomic<qint64> g_backgroundBytes{kDefaultBackgroundBytes};
} // namespace

qint64 backgroundBytes()
{
    return g_backgroundBytes.load(std::memory_order_relaxed);
}

void setBackgroundBytes(qint64 bytes)
{
    g_backgroundBytes.store(bytes < 0 ? kDefaultBackgroundBytes : bytes, std::memory_order_relaxed);
}

} // namespace velko::listloading
