// Fuzzes the reader of texts/exhibits.json as the store calls it.
#include "documentfuzz.h"
#include "core/documents/constructorpartialexhibitmodel.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    velko::fuzz::quietQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using velko::ConstructorPartialExhibitModel;
    velko::fuzz::readAndRoundTrip(data, size, &ConstructorPartialExhibitModel::listFromJson,
        &ConstructorPartialExhibitModel::listToJson);
    return 0;
}
