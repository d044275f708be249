#pragma once

#include <QByteArray>
#include <QImage>

namespace velko {

// The location pin put on route pictures: a teardrop ring with a dot in the middle and a
// shadow under its tip, drawn in a 79 × 91 view box.
inline constexpr int kRoutePinWidth = 79;
inline constexpr int kRoutePinHeight = 91;

// The pin as an SVG document.
const QByteArray &routePinSvg();

// The pin raster: a width × height transparent image with the pin scaled evenly to fit and
// centred. Answers a null image when either side is not positive. Safe on any thread.
QImage getImageRoute(int width, int height);

} // namespace velko
