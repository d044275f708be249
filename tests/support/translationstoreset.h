#pragma once

#include "store/constructorexcursionrepository.h"
#include "store/constructorexhibitrepository.h"
#include "store/constructormuseumrepository.h"
#include "store/constructorrouterepository.h"
#include "store/documentwriter.h"
#include "store/museumkeystore.h"
#include "translation/translationdocuments.h"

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
