#pragma once

#include <QMap>
#include <QString>

namespace velko::test {

// A small project whose asset files have sizes chosen so that every sum tells which files it
// counts: a museum named in en and lv; exhibit 0 in en, lv and ru with audio in en and lv only
// and a photo module; exhibit 1 in en and lv sharing exhibit 0's photo, one recording for both
// languages; a route in en, lv and ru; excursion "Main" (exhibit 0, the route, exhibit 1) and
// excursion "Short" (exhibit 0, the route), both with the same picture and named in en only.
namespace sizedproject {

// Each asset name with its size in bytes.
QMap<QString, qint64> assetSizes();
// Writes the documents and the assets; false when something could not be written.
bool create(const QString &folder);

} // namespace sizedproject

} // namespace velko::test
