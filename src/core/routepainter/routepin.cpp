/*
 * Builds the pin's SVG document once and renders it into transparent rasters of any size.
 * getImageRoute scales the 79 × 91 view box by the smaller of the two side ratios, centres the
 * result and clips drawing to it. The pin therefore keeps its proportions in any raster shape.
 */
#include "routepin.h"

#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>

namespace velko {

const QByteArray &routePinSvg()
{
    // The drop's outline, the hole cut out of it (even-odd) and the dot inside; then the shadow.
    static const QByteArray svg = QByteArrayLiteral(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="79" height="91" viewBox="0 0 79 91")"
        R"( fill="none">)"
        "\n"
        R"(<path fill-rule="evenodd" fill="#3F7985" d=")"
        "M38.5 0.5C21.085 0.5 7 13.4113 7 29.375C7 51.0312 38.5 83 38.5 83C38.5 83 70 51.0312 "
        "70 29.375C70 13.4113 55.915 0.5 38.5 0.5Z "
        "M16.0004 29.3747C16.0004 17.9897 26.0804 8.74966 38.5004 8.74966C50.9204 8.74966 "
        "61.0004 17.9897 61.0004 29.3747C61.0004 41.2547 48.0404 59.0334 38.5004 70.1297C29.1404 "
        "59.1159 16.0004 41.1309 16.0004 29.3747Z "
        "M27.2499 29.3747C27.2499 23.6792 32.2867 19.0622 38.4999 19.0622C42.5191 19.0622 "
        "46.233 21.0277 48.2426 24.2184C50.2523 27.4091 50.2523 31.3402 48.2426 34.5309C46.233 "
        "37.7216 42.5191 39.6872 38.4999 39.6872C32.2867 39.6872 27.2499 35.0701 27.2499 29.3747Z"
        R"("/>)"
        "\n"
        R"(<ellipse opacity="0.5" cx="39.5" cy="82.5" rx="39.5" ry="8.5" fill="#3F7985"/>)"
        "\n"
        "</svg>\n");
    return svg;
}

QImage getImageRoute(int width, int height)
{
    // A side of zero or less returns a null image before anything is allocated or drawn.
    if (width <= 0 || height <= 0)
        return {};
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);

    // k is the uniform scale that fits both sides. For a 158 × 91 raster, k = min(2, 1) = 1, so
    // the pin stays 79 × 91 and sits at x = (158 − 79) / 2 = 39.5, y = 0.
    const double k = std::min(double(width) / kRoutePinWidth, double(height) / kRoutePinHeight);
    const QRectF viewBox((width - kRoutePinWidth * k) / 2, (height - kRoutePinHeight * k) / 2,
        kRoutePinWidth * k, kRoutePinHeight * k);
    // A renderer per call: this runs on worker threads, and parsing the tiny document is cheap.
    QSvgRenderer renderer(routePinSvg());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The clip keeps everything the renderer paints inside the fitted, centred box.
    painter.setClipRect(viewBox);
    renderer.render(&painter, viewBox);
    return image;
}

} // namespace velko
