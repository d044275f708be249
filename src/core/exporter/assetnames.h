#pragma once

#include "core/exporter/orderedtextset.h"

namespace velko {

class ConstructorCompleteExcursionModel;
class ConstructorCompleteExhibitModel;
class ConstructorCompleteMuseumModel;
class ConstructorCompleteRouteModel;

// The asset names a model uses, each once, in the order first met: the museum's photo; an
// exhibit's photo, its audio per language, its photo modules' pictures; a route's picture; an
// excursion's picture followed by the assets of its steps in order.
AssetSet getAssetsNames(const ConstructorCompleteMuseumModel &museum);
AssetSet getAssetsNames(const ConstructorCompleteExhibitModel &exhibit);
AssetSet getAssetsNames(const ConstructorCompleteRouteModel &route);
AssetSet getAssetsNames(const ConstructorCompleteExcursionModel &excursion);

// The same names added straight to a set: a publication gathers thousands of steps' assets,
// and a set per step would be made and merged for nothing.
void addAssetsNames(AssetSet &names, const ConstructorCompleteExhibitModel &exhibit);
void addAssetsNames(AssetSet &names, const ConstructorCompleteExcursionModel &excursion);

} // namespace velko
