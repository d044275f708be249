// Fuzzes the reader of texts/routes.json as the store calls it.
#include "documentfuzz.h"
#include "core/documents/constructorpartialroutemodel.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    velko::fuzz::quietQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using velko::ConstructorPartialRouteModel;
    velko::fuzz::readAndRoundTrip(data, size, &ConstructorPartialRouteModel::listFromJson,
        &ConstructorPartialRouteModel::listToJson);
    return 0;
}
