#pragma once

#include <QFont>
#include <QString>

namespace velko {

// Whether the text, laid out on one line in the font, is wider than maxWidth.
bool willTextOverflow(double maxWidth, const QFont &font, const QString &text);

} // namespace velko
