#pragma once

#include "core/complete/constructorcompleteexcursionmodel.h"
#include "core/complete/constructorcompleteexhibitmodel.h"
#include "core/complete/constructorcompletemuseummodel.h"
#include "core/complete/constructorcompleteroutemodel.h"
#include "core/documents/interestingfacttype.h"

#include <QImage>

namespace velko::test {

// Complete documents for the preview, as the editors would send them.
ConstructorCompleteMuseumModel sampleMuseum(const QStringList &languages, const QString &photo);
ConstructorCompleteExcursionModel sampleExcursion(
    std::chrono::minutes duration, std::optional<int> fromAge, std::optional<int> toAge);
ConstructorCompleteRouteModel sampleRoute(const QString &picture);

// An exhibit in "en" (with the audio track when given) and "lv" (without audio). Its modules, in
// order: a paragraph, a photo, a fact of each type, and a quiz that has only an "en" entry.
ConstructorCompleteExhibitModel sampleExhibit(
    const std::optional<QString> &picture, const std::optional<QString> &englishAudio);

// A PNG picture of the size with a few coloured bands, written into the folder.
void putPicture(const QString &path, QSize size);

} // namespace velko::test
