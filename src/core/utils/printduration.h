#pragma once

#include <QString>

#include <chrono>

namespace velko {

// A track time as minutes and seconds, each at least two digits: 15 s reads "00:15". Hours are
// counted into the minutes, so 62 min 5 s reads "62:05" rather than losing the hour.
QString printDuration(std::chrono::milliseconds span);

} // namespace velko
