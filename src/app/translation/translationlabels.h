#pragma once

#include "translation/translatableitem.h"
#include "translation/translationmatrix.h"

#include <QColor>
#include <QString>

namespace velko {

// How the translation views name items and statuses, from the catalogue.
QString translationItemLabel(const TranslatableItem &item);
QString translationStatusText(TranslationStatus status);
// The mark a cell shows and its colour.
QString translationStatusMark(TranslationStatus status);
QColor translationStatusColor(TranslationStatus status);

} // namespace velko
