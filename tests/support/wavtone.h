#pragma once

#include <QByteArray>

#include <chrono>

namespace velko::test {

// A mono 16-bit PCM WAV file holding a quiet 440 Hz tone of the given length.
QByteArray wavTone(std::chrono::milliseconds length);

} // namespace velko::test
