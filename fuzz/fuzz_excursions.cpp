// Fuzzes the reader of texts/excursion.json as the store calls it.
#include "documentfuzz.h"
#include "core/documents/constructorpartialexcursionmodel.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    velko::fuzz::quietQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using velko::ConstructorPartialExcursionModel;
    velko::fuzz::readAndRoundTrip(data, size, &ConstructorPartialExcursionModel::listFromJson,
        &ConstructorPartialExcursionModel::listToJson);
    return 0;
}
