#pragma once

#include "core/exporter/orderedtextset.h"
#include "core/exporter/velkoerrordescription.h"

#include <QList>

namespace velko {

class ConstructorCompleteExcursionModel;
class ConstructorCompleteMuseumModel;
class S;

// The asset names of the museum and the excursions given (either may be absent when its
// validation failed), each once in the order first met, once every file is present in the
// project folder. Otherwise one description per name, in order: "Can't find the file" for a
// missing file, and the outside-the-folder description for a name that leads out of the folder
// (through ".." or a link), whose file is never read.
ValidationResult<AssetSet> getAssets(const QString &folder,
    const ConstructorCompleteMuseumModel *museum,
    const QList<ConstructorCompleteExcursionModel> *excursions, const S &s);

} // namespace velko
