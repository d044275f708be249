#pragma once

#include "core/store/constructorexcursionrepository.h"
#include "core/store/constructorexhibitrepository.h"
#include "core/store/constructormuseumrepository.h"
#include "core/store/constructorrouterepository.h"
#include "core/store/documentwriter.h"
#include "core/store/museumkeystore.h"
#include "core/translation/translationdocuments.h"

namespace velko::test {

// The four document stores a translation export or import reads and writes, over one writer and
// a key store under the test programs' own keyring service name.
struct TranslationStoreSet
{
    DocumentWriter writer;
    MuseumKeyStore keys{QStringLiteral("VelkoConstructorTest"), nullptr};
    ConstructorMuseumRepository museum{writer, keys};
    ConstructorExcursionRepository excursions{writer};
    ConstructorExhibitRepository exhibits{writer};
    ConstructorRouteRepository routes{writer};

    TranslationStores stores() { return {museum, excursions, exhibits, routes}; }
};

} // namespace velko::test
