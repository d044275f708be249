#pragma once

#include <QString>

namespace velko::wire {

// A latitude or longitude as the service expects it: the shortest decimal text that reads back
// to the same double. Magnitudes from 1e-6 up to (not including) 1e21, and zero, are written in
// plain decimals with at least one digit after the point (56 → "56.0", -0.5 → "-0.5"); any other
// value in exponent form with a signed exponent (1e-7, 1e+21, -2.5e-8).
QString formatCoordinate(double value);

} // namespace velko::wire
