// Fuzzes the reader of texts/museum.json as the store calls it.
#include "documentfuzz.h"
#include "core/documents/constructorpartialmuseummodel.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    velko::fuzz::quietQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using velko::ConstructorPartialMuseumModel;
    velko::fuzz::readAndRoundTrip(data, size, &ConstructorPartialMuseumModel::fromJson,
        [](const ConstructorPartialMuseumModel &museum) { return museum.toJson(); });
    return 0;
}
