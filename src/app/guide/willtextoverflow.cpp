/*
 * Compares the text's one-line advance in the font with maxWidth, so only strictly wider text
 * counts.
 */
#include "willtextoverflow.h"

#include <QFontMetricsF>

namespace velko {

bool willTextOverflow(double maxWidth, const QFont &font, const QString &text)
{
    return QFontMetricsF(font).horizontalAdvance(text) > maxWidth;
}

} // namespace velko
