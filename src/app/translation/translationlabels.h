#pragma once

#include "core/translation/translatableitem.h"
#include "core/translation/translationmatrix.h"

#include <QColor>
#include <QString>

namespace velko {

// How the translation views name items and statuses, from the catalogue.
QString translationItemLabel(const TranslatableItem &item);
// The label the item's editor gives the field ("ExhibitSubtitle", "QuizAnswer 2"); the key
// itself for a field no editor shows.
QString translationFieldLabel(const QString &key);
QString translationStatusText(TranslationStatus status);
// The mark a cell shows and its colour.
QString translationStatusMark(TranslationStatus status);
QColor translationStatusColor(TranslationStatus status);

} // namespace velko
